// The two layouts of the lucky wheel, slot by slot.
#pragma once

#include "gamecentre/tables/config_table.h"

namespace brisko::Config::Spin {

// Keeps the first day's wheel layout apart from the other days', each as a list in sheet order and
// as a map by display number.
struct SpinDisplay {
    int display = 0;
    int awardId = 0;
    int param = 0;     // the amount shown
    std::string icon;  // a sprite of "RewardIconAtlas"
    std::string name;

    void Members(auto&& member) {
        member("display", display);
        member("awardId", awardId);
        member("param", param);
        member("icon", icon);
        member("name", name);
    }
};

struct Sheets {
    static constexpr std::string_view kPath = "Configs/SpinConfig/spin";
    explicit Sheets(const Json& table)
        : SpinDisplayFirstDayList(ParseList<SpinDisplay>(table, "display_first_day")),
          SpinDisplayOtherDayList(ParseList<SpinDisplay>(table, "display_other_day")) {}

    std::vector<SpinDisplay> SpinDisplayFirstDayList;
    // Holds copies of the rows, so changing the list later would not reach it. Iterating it goes
    // by ascending display, whatever the order in the sheet: rows 3, 1, 2 come out as 1, 2, 3.
    std::map<int, SpinDisplay> SpinDisplayFirstDayDictionary =
        IndexBy(SpinDisplayFirstDayList, &SpinDisplay::display);
    std::vector<SpinDisplay> SpinDisplayOtherDayList;
    std::map<int, SpinDisplay> SpinDisplayOtherDayDictionary =
        IndexBy(SpinDisplayOtherDayList, &SpinDisplay::display);
};
using SpinConfigManager = ConfigTable<Sheets>;

}  // namespace brisko::Config::Spin

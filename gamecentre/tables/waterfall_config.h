// The order, covers and previews of the home feed.
#pragma once

#include "gamecentre/tables/config_table.h"

namespace brisko::Config::Waterfall {

// Reads the feed rows in sheet order and indexes them by scheme; nothing here sorts them by
// priority.
struct CfgWaterfall {
    int id = 0;
    std::string scheme;
    int priority = 0;  // lowest first
    int videoInPackage = 0;
    std::string videoKey;
    std::string frontPageKey;

    void Members(auto&& member) {
        member("id", id);
        member("scheme", scheme);
        member("priority", priority);
        member("videoInPackage", videoInPackage);
        member("videoKey", videoKey);
        member("frontPageKey", frontPageKey);
    }
};

struct Sheets {
    static constexpr std::string_view kPath = "Configs/WaterfallConfig/waterfall";
    explicit Sheets(const Json& table) : WaterfallList(ParseList<CfgWaterfall>(table, "waterfall")) {}

    std::vector<CfgWaterfall> WaterfallList;
    // Needs WaterfallList to be declared first, since it is built from it. Rows that share a
    // scheme collapse to the last one, while the list keeps them all.
    std::map<std::string, CfgWaterfall> WaterfallDictionary = IndexBy(WaterfallList, &CfgWaterfall::scheme);
};
using WaterfallConfigManager = ConfigTable<Sheets>;

}  // namespace brisko::Config::Waterfall

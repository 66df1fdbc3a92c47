// The daily and weekly missions.
#pragma once

#include "gamecentre/tables/config_table.h"

namespace brisko::Config::Misson {

struct Mission {
    int id = 0;
    int type = 0;               // what counts as progress
    std::string missionId;      // the server's name for it
    std::string subGameScheme;  // empty when any game counts
    int category = 0;           // 0 daily, 1 weekly
    std::string param;          // the target, in digits
    int reward = 0;             // coins
    int spinCoin = 0;
    std::string icon;  // a sprite of "TaskIconAtlas"
    std::string desc;
    std::string desc2;  // shown, with "{param}" and "{subGameScheme}" filled in

    void Members(auto&& member) {
        member("id", id);
        member("type", type);
        member("missionId", missionId);
        member("subGameScheme", subGameScheme);
        member("category", category);
        member("param", param);
        member("reward", reward);
        member("spinCoin", spinCoin);
        member("icon", icon);
        member("desc", desc);
        member("desc2", desc2);
    }
};

struct Sheets {
    static constexpr std::string_view kPath = "Configs/MissionConfig/mission";
    explicit Sheets(const Json& table) : MissionList(ParseList<Mission>(table, "mission")) {}

    std::vector<Mission> MissionList;
    std::map<int, Mission> MissionDictionary = IndexBy(MissionList, &Mission::id);
};
using MissionConfigManager = ConfigTable<Sheets>;

}  // namespace brisko::Config::Misson

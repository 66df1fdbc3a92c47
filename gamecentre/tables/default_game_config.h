// The game that opens at start in place of the hub: the first row's, if there is one.
#pragma once

#include "gamecentre/tables/config_table.h"

namespace brisko::Config::DefaultGame {

struct CfgDefaultGame {
    int id = 0;
    std::string scheme;

    void Members(auto&& member) {
        member("id", id);
        member("scheme", scheme);
    }
};

struct Sheets {
    static constexpr std::string_view kPath = "Configs/DefaultGameConfig/defaultgame";
    explicit Sheets(const Json& table) : DefaultGameList(ParseList<CfgDefaultGame>(table, "firstopengame")) {}

    std::vector<CfgDefaultGame> DefaultGameList;
    std::map<std::string, CfgDefaultGame> DefaultGameDictionary =
        IndexBy(DefaultGameList, &CfgDefaultGame::scheme);
};
using DefaultGameConfigManager = ConfigTable<Sheets>;

}  // namespace brisko::Config::DefaultGame

// What the player is told for each error code.
#pragma once

#include "gamecentre/tables/config_table.h"

namespace brisko::Config::ErrorNotice {

struct CfgErrorNotice {
    int id = 0;  // the error code
    std::string name;
    int level = 0;  // 1 a tip, 2 a dialog, anything else nothing
    std::string desc;

    void Members(auto&& member) {
        member("id", id);
        member("name", name);
        member("level", level);
        member("desc", desc);
    }
};

struct Sheets {
    static constexpr std::string_view kPath = "Configs/ErrorNoticeConfig/errornotice";
    explicit Sheets(const Json& table) : ErrorNoticeList(ParseList<CfgErrorNotice>(table, "errornotice")) {}

    std::vector<CfgErrorNotice> ErrorNoticeList;
    std::map<int, CfgErrorNotice> ErrorNoticeDictionary = IndexBy(ErrorNoticeList, &CfgErrorNotice::id);
};
using ErrorNoticeConfigManager = ConfigTable<Sheets>;

}  // namespace brisko::Config::ErrorNotice

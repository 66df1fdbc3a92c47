// The avatars that a player can choose.
#pragma once

#include "gamecentre/tables/config_table.h"

namespace brisko::Config::Avatar {

// Holds the avatar table, read from JSON rows into a list and an index by id; an avatar counts as
// VIP only when isVip is exactly 1.
struct Avatar {
    int id = 0;
    int isVip = 0;
    std::string icon;  // a sprite of "AvatarIconAtlas"

    bool IsVip() const { return isVip == 1; }

    void Members(auto&& member) {
        member("id", id);
        member("isVip", isVip);
        member("icon", icon);
    }
};

struct Sheets {
    static constexpr std::string_view kPath = "Configs/AvatarConfig/avatar";
    explicit Sheets(const Json& table) : AvatarList(ParseList<Avatar>(table, "avatar")) {}

    std::vector<Avatar> AvatarList;
    // Declared after AvatarList because it is built from it, and members initialise in declaration
    // order.
    std::map<int, Avatar> AvatarDictionary = IndexBy(AvatarList, &Avatar::id);
};
using AvatarConfigManager = ConfigTable<Sheets>;

}  // namespace brisko::Config::Avatar

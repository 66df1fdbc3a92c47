/*
 * Builds the server's tables by laying one JSON text after another over the same object, the
 * packaged ones first.
 */
#include "localserver/state/server_tables.h"

#include "platform/base/json.h"
#include "platform/engine/resources.h"

namespace brisko {

ServerTables ServerTables::Packaged() {
    ServerTables tables;
    for (const std::string path :
         {"Configs/MissionConfig/mission.json", "Configs/SignInConfig/signin.json",
          "Configs/SpinConfig/spin.json", "Configs/VipRewardConfig/vipreward.json"}) {
        if (!tables.Overlay(Resources::Read(path).value_or("")))
            throw std::runtime_error("the table " + path + " is missing or malformed");
    }
    return tables;
}

bool ServerTables::Overlay(std::string_view text) {
    // Parses into a throwaway object first, so a malformed text can't leave the tables half
    // changed.
    if (!ParseJsonAs<ServerTables>(text)) return false;
    ReadJson(*ParseJson(text), *this);
    return true;
}

}  // namespace brisko

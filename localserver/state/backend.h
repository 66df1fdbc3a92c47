// Everything that the routes read and change.
#pragma once

#include <map>
#include <random>
#include <string>

#include "localserver/state/catalogue.h"
#include "localserver/state/knobs.h"
#include "localserver/state/player_store.h"
#include "localserver/state/resource_folder.h"
#include "localserver/state/server_tables.h"

namespace brisko {

struct Backend {
    // Each "config/<route>.json" of the data folder overrides that configuration route.
    explicit Backend(const fs::path& dataFolder);

    void SetConfig(const std::string& route, std::string json);

    const std::string secret;  // The packaged beta one, so that the app fits without any set-up.
    const fs::path eventFile;
    std::string resourceUrl;
    PlayerStore players;
    uint64_t lastCaller = 0;
    ServerTables tables = ServerTables::Packaged();
    std::map<std::string, std::string> configs;
    ResourceFolder resources;
    Catalogue catalogue{resources};
    Knobs knobs;
    std::mt19937 wheel{std::random_device()()};
};

}  // namespace brisko

// The records of the game catalogue, as they are also kept in the local game list.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brisko {

// A package of extra content that a game downloads on demand.
struct DLCInfo {
    std::string id;
    std::string url;
    std::string md5;

    bool operator==(const DLCInfo&) const = default;
    void Members(auto&& member) {
        member("id", id);
        member("url", url);
        member("md5", md5);
    }
};

// Comes from outside: form paths from it with GamePaths only.
struct GameVersionInfo {
    uint64_t id = 0;
    int32_t order = 0;
    std::string name;
    // Names the game everywhere: in the bridge, analytics, storage and on the resource server.
    std::string scheme;
    std::string orientation;
    std::string version;
    std::vector<std::string> tags;
    std::string icon;
    std::string players;
    std::string favorableRate;
    int32_t star = 0;
    // Names the package and the game's folder.
    std::string zipName;
    // When set, the page to open in place of the unpacked one.
    std::string url;
    // This version's package ships inside the app.
    bool inPacket = false;
    int32_t sort = 0;
    std::string hash;
    // Of the package, in KiB.
    uint64_t size = 0;
    // Of the package, in lower case; empty leaves the download unverified.
    std::string md5;
    std::string banner;
    std::map<std::string, DLCInfo> dlcList;

    bool operator==(const GameVersionInfo&) const = default;
    void Members(auto&& member) {
        member("id", id);
        member("order", order);
        member("name", name);
        member("scheme", scheme);
        member("orientation", orientation);
        member("version", version);
        member("tags", tags);
        member("icon", icon);
        member("players", players);
        member("favorableRate", favorableRate);
        member("star", star);
        member("zipName", zipName);
        member("url", url);
        member("inPacket", inPacket);
        member("sort", sort);
        member("hash", hash);
        member("size", size);
        member("md5", md5);
        member("banner", banner);
        member("dlcList", dlcList);
    }
};

struct GameVersionList {
    std::vector<GameVersionInfo> gameList;
    // The ids of the games recommended to the player.
    std::vector<uint64_t> foryou;

    // The first match, or null.
    const GameVersionInfo* FindById(uint64_t id) const { return Find(id, &GameVersionInfo::id); }
    const GameVersionInfo* FindByScheme(std::string_view scheme) const {
        return Find(scheme, &GameVersionInfo::scheme);
    }

    void Members(auto&& member) {
        member("gameList", gameList);
        member("foryou", foryou);
    }

private:
    const GameVersionInfo* Find(const auto& value, auto field) const {
        const auto found = std::ranges::find(gameList, value, field);
        return found == gameList.end() ? nullptr : &*found;
    }
};

// The name under which a content package is downloaded and recorded.
inline std::string DLCFileName(const std::string& scheme, const std::string& dlcId) {
    return scheme + "@" + dlcId;
}

}  // namespace brisko

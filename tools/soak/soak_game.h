// A game of the soak's own, offered by the local server in place of a sample game with a save section. Its
// page saves a counter over and over and tells the server what it loaded and what the app acknowledged.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "localserver/local_server.h"

namespace brisko::soak {

struct Reports {
    // The counter that the page found in its save when it started, and the version it came as.
    std::optional<int64_t> loaded;
    std::string loadedVersion;
    // How many times a page has started, and what the latest start found.
    int loads = 0;
    int64_t lastLoaded = 0;
    // The highest counter that the app has called saved, and how many saves it refused.
    int64_t saved = 0;
    int refused = 0;
};

class SoakGame {
public:
    static constexpr const char* kScheme = "velmora";

    explicit SoakGame(LocalServer& server) : server_(server) {}

    // The pages of later versions go back to the hub once they have saved a few times.
    void LeaveAfterSaves() { leave_ = true; }

    // Offers a new version with about `megabytes` of files to unpack. Gives its version.
    std::string OfferNewVersion(double megabytes);

    // What the page has told the server since the last ClearRequests.
    Reports Read() const;

    // For each version offered, its files and their sizes, below the version folder.
    const std::map<std::string, std::map<std::string, uintmax_t>>& Files() const { return files_; }

private:
    LocalServer& server_;
    bool leave_ = false;
    int versions_ = 0;
    std::mt19937 random_{7};
    std::map<std::string, std::map<std::string, uintmax_t>> files_;
};

// What is wrong in the download folder: a version that has its marker, and so counts as installed, but lacks
// files. The list of the last unpacked versions may name one without: the marker alone decides.
std::vector<std::string> CheckInstalled(const fs::path& dataFolder, const SoakGame& game);

}  // namespace brisko::soak

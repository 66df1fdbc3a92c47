// Knows what is installed, through three small files in the download folder, and what is on offer.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <system_error>

#include "framework/core/manager.h"
#include "gamehost/catalogue/game_version_info.h"

namespace brisko {

struct HttpResponse;

enum class EVersionUpdateLevel { NON, BACK, NO_NEED_UPDATE, DOWNLOAD_AGAIN, UPDATE_ASSETS_ONLY };

// The version of the app's resources.
struct AppVersion {
    std::string appVersion;

    void Members(auto&& member) { member("appVersion", appVersion); }
};

// The MD5 of each content package that was downloaded or unpacked, by its DLCFileName.
struct DLCVersionList {
    std::map<std::string, std::string> downloadedDLCDict;
    std::map<std::string, std::string> unzipedDLCDict;

    void Members(auto&& member) {
        member("downloadedDLCDict", downloadedDLCDict);
        member("unzipedDLCDict", unzipedDLCDict);
    }
};

// Every change is written at once. A failed write is logged and returned, and the change still holds for
// this run. References and pointers into the lists last until the list next changes.
class VersionManager : public Manager<VersionManager> {
public:
    // Stands for a game that a list does not hold.
    static constexpr const char* kUnknownVersion = "0.0.1";
    // Marks, in the local list, a game whose files were deleted.
    static constexpr const char* kDeletedVersion = "0.0.0";

    // Compares the app's resource version with the server's, and calls back once in a later frame.
    void InitStart(std::function<void(EVersionUpdateLevel)> callback);

    // The fetched catalogue once there is one, and the local list until then.
    const GameVersionList& GameVersions() const;

    // Null for a game that the list does not hold.
    const GameVersionInfo* GetGameLocalVersionInfo(uint64_t id) const { return localGames_.FindById(id); }
    const GameVersionInfo* GetGameRemoteVersionInfo(uint64_t id) const { return GameVersions().FindById(id); }
    const GameVersionInfo* GetGameInPacketVersionInfo(uint64_t id) const {
        return packagedGames_.FindById(id);
    }

    std::string GetGameLocalVersion(uint64_t id) const;
    std::string GetGameRemoteVersion(uint64_t id) const;

    // Makes `newVersion` the game's local entry.
    std::error_code RefreshGameVersionData(GameVersionInfo newVersion);
    // Changes the version of the game's local entry, if it has one, and forgets its unpacked content.
    std::error_code RefreshGameVersionData(uint64_t id, const std::string& version);
    // Forgets the game's unpacked content.
    std::error_code RefreshUnzipedDLCData(const GameVersionInfo& game);

    std::error_code RecordDLCDownloaded(const std::string& dlcFileName, const DLCInfo& dlcInfo);
    std::error_code RecordDLCUnziped(const std::string& dlcFileName, const DLCInfo& dlcInfo);
    // Whether the zip that was last downloaded under that name is this very package.
    bool IsDLCDownloaded(const std::string& dlcFileName, const DLCInfo& dlcInfo) const {
        const auto record = content_.downloadedDLCDict.find(dlcFileName);
        return record != content_.downloadedDLCDict.end() && record->second == dlcInfo.md5;
    }
    // Empty for content that is not unpacked.
    std::string GetUnzipedDLCMD5(const std::string& dlcFileName) const;

    // Back to the state of a fresh install, for after the download folder was deleted.
    std::error_code ResetLocalGameVersion();

protected:
    void InitImmediately() override;

private:
    void UpdateLocalAppVersion();
    EVersionUpdateLevel CompareWithRemote(const HttpResponse& response) const;
    std::error_code SaveGames() const;
    std::error_code SaveContent() const;

    AppVersion localAppVersion_;
    GameVersionList localGames_;
    GameVersionList packagedGames_;
    DLCVersionList content_;
};

}  // namespace brisko

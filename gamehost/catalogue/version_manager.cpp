/*
 * Keeps the app's version and the local records of games and content, both in memory and as files
 * in the download folder, and compares the app's version with the server's. InitImmediately has to
 * run before the records are used, as it loads them. Each later change alters memory first and
 * then rewrites the whole file, so after a failed write the new state holds only for this run and
 * the error goes to the caller.
 */
#include "gamehost/catalogue/version_manager.h"

#include "framework/core/debug_util.h"
#include "framework/files/file_path_tools.h"
#include "gamehost/catalogue/game_helper.h"
#include "gamehost/catalogue/game_paths.h"
#include "gamehost/ports.h"
#include "platform/base/json.h"
#include "platform/engine/resources.h"
#include "platform/net/http_client.h"
#include "session/storage/storage_common.h"
#include "session/storage/storage_manager.h"

namespace brisko {
namespace {

constexpr const char* kAppVersionFile = "Version.txt";
constexpr const char* kGameListFile = "gamelist.txt";
constexpr const char* kContentFile = "dlc.txt";
constexpr const char* kAppVersionSeed = "versionfile/Version.json";
constexpr const char* kGameListSeed = "Config/gamelist.json";
constexpr const char* kDefaultResVersion = "1.0.0";

// A file that can't be read or parsed counts as missing.
template <class Record>
std::optional<Record> Load(const char* fileName) {
    return ParseJsonAs<Record>(ReadFile(GamePaths::Root() / fileName).value_or(""));
}

// Failures are logged here, so a caller such as UpdateLocalAppVersion can leave the result unused.
std::error_code CreateFile(const char* fileName, const std::string& text) {
    const std::error_code error = WriteFileAtomically(GamePaths::Root() / fileName, text + "\n");
    if (error) DebugUtil::LogError("Can't write {0}: {1}", fileName, error.message());
    return error;
}

std::error_code Save(const char* fileName, const JsonRecord auto& record) {
    return CreateFile(fileName, JsonText(WriteJson(record)));
}

std::string VersionOf(const GameVersionInfo* game) {
    return game ? game->version : VersionManager::kUnknownVersion;
}

}  // namespace

void VersionManager::InitImmediately() {
    // Read first, because the local list falls back to it when its file is missing, and
    // ResetLocalGameVersion copies it later.
    packagedGames_ =
        ParseJsonAs<GameVersionList>(Resources::Read(kGameListSeed).value_or("")).value_or(GameVersionList());
    localGames_ = Load<GameVersionList>(kGameListFile).value_or(packagedGames_);
    if (auto content = Load<DLCVersionList>(kContentFile)) {
        content_ = std::move(*content);
    } else {
        // Writes the file out at once, which also replaces one that could not be parsed.
        SaveContent();
    }
}

void VersionManager::InitStart(std::function<void(EVersionUpdateLevel)> callback) {
    // Must come before the request, since the comparison in its callback reads localAppVersion_.
    UpdateLocalAppVersion();
    HttpClient::Instance().Send({.url = FilePathTools::BundleDownloadPath() + "/" + kAppVersionFile,
                                 .timeout = 10,
                                 .connectTimeout = 5},
                                Guard([this, callback = std::move(callback)](const HttpResponse& response) {
                                    const EVersionUpdateLevel level = CompareWithRemote(response);
                                    if (callback) callback(level);
                                }));
}

// The file follows the seed, also when a newer build was installed over an older one.
void VersionManager::UpdateLocalAppVersion() {
    const std::string seed = Resources::Read(kAppVersionSeed).value_or("");
    localAppVersion_ = ParseJsonAs<AppVersion>(seed).value_or(AppVersion());

    const auto stored = Load<AppVersion>(kAppVersionFile);
    if (!stored) {
        CreateFile(kAppVersionFile, seed);
    } else if (stored->appVersion != localAppVersion_.appVersion) {
        Save(kAppVersionFile, localAppVersion_);
    }
}

EVersionUpdateLevel VersionManager::CompareWithRemote(const HttpResponse& response) const {
    // A failed request counts as no update and leaves the stored ResVersion as it was.
    if (!response.IsSuccess()) return EVersionUpdateLevel::NO_NEED_UPDATE;

    const std::string remote = ParseJsonAs<AppVersion>(response.body).value_or(AppVersion()).appVersion;
    // An empty remote version is stored as 1.0.0, but the comparison below still gets the empty
    // text. That has fewer than three numbers, so the result is no update.
    StorageManager::Instance().GetStorage<StorageCommon>().ResVersion.Set(remote.empty() ? kDefaultResVersion
                                                                                         : remote);
    return GameHelper::CheckVersionNumber(localAppVersion_.appVersion, remote)
        .value_or(EVersionUpdateLevel::NO_NEED_UPDATE);
}

// A fetched list replaces the local one entirely; the two are not merged. The reference leads into
// whichever list was chosen, so copy an entry that must outlive a change to it.
const GameVersionList& VersionManager::GameVersions() const {
    const GameVersionList* fetched = FetchedGameList();
    return fetched ? *fetched : localGames_;
}

std::string VersionManager::GetGameLocalVersion(uint64_t id) const {
    return VersionOf(GetGameLocalVersionInfo(id));
}

std::string VersionManager::GetGameRemoteVersion(uint64_t id) const {
    return VersionOf(GetGameRemoteVersionInfo(id));
}

// The entry is replaced as a whole and moves to the end of the list. It is taken by value, so a
// caller may pass an element of this same list.
std::error_code VersionManager::RefreshGameVersionData(GameVersionInfo newVersion) {
    auto& games = localGames_.gameList;
    if (const auto old = std::ranges::find(games, newVersion.id, &GameVersionInfo::id); old != games.end())
        games.erase(old);
    games.push_back(std::move(newVersion));
    return SaveGames();
}

std::error_code VersionManager::RefreshGameVersionData(uint64_t id, const std::string& version) {
    const GameVersionInfo* found = GetGameLocalVersionInfo(id);
    // An unknown id is no error: nothing changes and nothing is written.
    if (!found) return {};
    // A copy is needed because the overload called below erases the element that found points to.
    GameVersionInfo game = *found;
    game.version = version;
    const std::error_code listError = RefreshGameVersionData(game);
    // Runs even when saving the list failed, so the content records never stay behind the new
    // version in memory. If both saves fail, the first error is returned.
    const std::error_code contentError = RefreshUnzipedDLCData(game);
    return listError ? listError : contentError;
}

// Forgets what was unpacked for the game's former version. The whole text before "@" must equal
// the scheme: for "farm", "farm@hats" goes and "farm2@hats" stays. Download records are kept.
std::error_code VersionManager::RefreshUnzipedDLCData(const GameVersionInfo& game) {
    std::erase_if(content_.unzipedDLCDict, [&](const auto& record) {
        const std::string& fileName = record.first;
        return fileName.substr(0, fileName.find('@')) == game.scheme;
    });
    return SaveContent();
}

std::error_code VersionManager::RecordDLCDownloaded(const std::string& dlcFileName, const DLCInfo& dlcInfo) {
    // The checksum recorded is the one given in the catalogue entry; it is not computed from the
    // file here.
    content_.downloadedDLCDict[dlcFileName] = dlcInfo.md5;
    return SaveContent();
}

std::error_code VersionManager::RecordDLCUnziped(const std::string& dlcFileName, const DLCInfo& dlcInfo) {
    content_.unzipedDLCDict[dlcFileName] = dlcInfo.md5;
    return SaveContent();
}

// An empty result means either that nothing was recorded or that the package was recorded without
// a checksum.
std::string VersionManager::GetUnzipedDLCMD5(const std::string& dlcFileName) const {
    const auto found = content_.unzipedDLCDict.find(dlcFileName);
    return found == content_.unzipedDLCDict.end() ? "" : found->second;
}

// Resets the records only: unpacked folders stay on disk, and GameVersions still prefers a fetched
// list. Both files are written even if the first write fails.
std::error_code VersionManager::ResetLocalGameVersion() {
    localGames_ = packagedGames_;
    content_ = {};
    const std::error_code listError = SaveGames();
    const std::error_code contentError = SaveContent();
    return listError ? listError : contentError;
}

std::error_code VersionManager::SaveGames() const { return Save(kGameListFile, localGames_); }

std::error_code VersionManager::SaveContent() const { return Save(kContentFile, content_); }

}  // namespace brisko

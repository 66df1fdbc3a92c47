// What the hub, the bridge and the launcher do with a catalogue entry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamehost/catalogue/game_version_info.h"
#include "gamehost/catalogue/version_manager.h"
#include "platform/base/files.h"
#include "proto/brisko_api.pb.h"
#include "protocol/messages.h"

namespace brisko {

class Image;
struct DisplayOption;

// What a game needs before it can start.
enum class EH5GameVersionResult {
    NO_NEED_UPDATE,       // nothing
    FIRST_TIME_UNZIP,     // a copy out of the app's package
    FIRST_TIME_STARTING,  // a download
    UPDATE_ASSETS,        // a download that replaces an unpacked version
};

namespace GameHelper {

// Of two content packages with one id, the first is kept.
GameVersionInfo ParseGameVersionInfo(const pb::GameInfo& gameInfo);

EH5GameVersionResult GetH5GameVersionResult(const GameVersionInfo& game);

// Nothing when a piece is not a number.
std::optional<std::vector<int32_t>> ParseVersionNumber(std::string_view number);
// Nothing unless both texts have at least three numbers.
std::optional<EVersionUpdateLevel> CheckVersionNumber(std::string_view localVersion,
                                                      std::string_view remoteVersion);

// Returns to the loading page and launches the game; `reusable` keeps the open web view.
void LaunchH5Game(GameVersionInfo game, bool reusable = false);
// Closes the game view and shows the hub. Takes, and ignores, a dialog's answer.
void BackToGameCenter(bool back = true);

// See ZipWrapper::DeleteFolder.
std::error_code DeleteFolder(const fs::path& dir);

// Artwork comes from the packaged atlases, else from the picture cache, else from the web. The forms that
// try one source tell whether they showed a picture.
void DisplayIcon(const Image& image, const std::string& url, const DisplayOption& option);
bool DisplayIconFromResources(const Image& image, const std::string& url);
bool DisplayIconFromCache(const Image& image, const std::string& url);
void DisplayFrontPage(const Image& image, const std::string& url);
bool DisplayFrontPageFromResources(const Image& image, const std::string& url);
bool DisplayFrontPageFromCache(const Image& image, const std::string& url);
// Shows the default banner, and gives false, when the game's own is not packaged.
bool SetBannerImageFromResources(const Image& image, const std::string& url, bool setNativeSize);

// "abc" for ".../abc.png"; empty when the URL does not end in a file name with an extension.
std::string GetFileNameFromUrl(std::string_view url);

}  // namespace GameHelper
}  // namespace brisko

// Takes a catalogue entry to the web view: copies or downloads its package, unpacks it and hands it over.
// Every step is told on the notification bus, where the loading page listens.
#pragma once

#include <optional>
#include <string>
#include <system_error>

#include "framework/core/singleton.h"
#include "gamehost/catalogue/game_paths.h"
#include "gamehost/download/download_info.h"
#include "platform/engine/routine.h"

namespace brisko {

// The body of NotifyTypes::UpdatingStarting.
struct GameUpdate {
    bool firstStart = false;
    GameVersionInfo game;
};

// One launch at a time: a new one replaces the one under way.
class GameLauncher : public Singleton<GameLauncher> {
public:
    // `source` is "mission" for a launch from a mission. Without a catalogue the launch is refused unless
    // `allowOfflineEnter`. `reusable` launches into the web view that is already open.
    void PreLaunchH5Game(GameVersionInfo game, std::string source, bool allowOfflineEnter, bool reusable);

    // Leaves the launch for the hub. A download goes on, for a later launch to find.
    void ExitLaunchingH5Game();

    // Of the latest launch.
    const std::optional<GameVersionInfo>& CurrLaunchingGameVersionInfo() const { return game_; }
    const std::string& LaunchH5GameSource() const { return source_; }

private:
    enum class Step { None, Copying, Downloading, Unzipping };

    void StartStep(Step step, Routine routine);
    void EndStep();

    void CopyZipFromPackage();
    Routine WaitCopyZipFromPackage();

    void DownloadH5GameAsset(bool firstTimeLaunch);
    Routine WaitDownloadH5GameAsset();
    void DownloadH5GameAssetFinished(DownloadResult result, std::error_code diskError);

    void UnzipH5Game(bool fromDownloadZip);
    Routine WaitUnzipH5GameAsset(bool fromDownloadZip);
    void UnzipH5GameAssetFinished();

    void LaunchH5Game();
    void FailOnDisk(std::error_code error);

    std::optional<GameVersionInfo> game_;
    std::string source_;
    GamePaths paths_;
    bool reusable_ = false;

    Step step_ = Step::None;
    // The running step's routine, with the job that it waits for, ends with this.
    Lifetime stepLifetime_;
};

}  // namespace brisko

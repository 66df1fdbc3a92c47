/*
 * Drives a launch as a chain of steps: a bundled package is copied or a package is downloaded,
 * then it is unpacked into the game folder, sealed with a marker, recorded and handed to the
 * web-view host. PreLaunchH5Game picks where the chain begins from the version check, and fills
 * the fields that the later steps read. StartStep keeps one routine under way at a time, and the
 * copy and download routines start the unpack themselves. Disk errors leave the chain through
 * FailOnDisk, connection errors through ShowLaunchError.
 */
#include "gamehost/launch/game_launcher.h"

#include "analytics/events/report.h"
#include "framework/core/debug_util.h"
#include "framework/events/notify_manager.h"
#include "framework/scheduling/application_manager.h"
#include "framework/settings/configuration_controller.h"
#include "gamehost/catalogue/game_helper.h"
#include "gamehost/download/asset_utils.h"
#include "gamehost/download/download_manager.h"
#include "gamehost/launch/launch_errors.h"
#include "gamehost/launch/package_jobs.h"
#include "gamehost/launch/zip_wrapper.h"
#include "gamehost/ports.h"
#include "gamehost/web/h5_manager.h"
#include "gamehost/web/hybird.h"
#include "platform/engine/thread_pool.h"
#include "platform/text/url.h"

namespace brisko {
namespace {

using Event = pb::BiEventBrisko;

constexpr double kCopyReportSeconds = 0.1;
constexpr int kDownloadReportFrames = 10;

// No slash is put between the server's address and the scheme, so the setting has to end with one.
// Scheme abc, version 1.2.3 and zipName pkg give abc/1_2_3/pkg.zip behind it.
std::string PackageUrl(const GameVersionInfo& game) {
    return fmt::format("{}{}/{}/{}.zip", ConfigurationController::Instance().ResServerURL(),
                       PercentEncode(game.scheme), PercentEncode(ReplaceAll(game.version, ".", "_")),
                       PercentEncode(game.zipName));
}

// The answer lives on the heap because the pool's callback may come after this routine has been
// ended. The raw `matches` is written by the routine itself, so the caller must keep it alive
// while it awaits the check. File and checksum are taken by value, since a coroutine outlasts the
// call that made it.
Routine CheckMd5(fs::path file, std::string md5, bool* matches) {
    const auto answer = std::make_shared<std::optional<bool>>();
    Engine::Current().Pool().Run(
        [file, md5] { return AssetUtils::IsSameMd5(AssetUtils::BuildFileMd5(file), md5); },
        [answer](bool same) { *answer = same; });
    while (!answer->has_value()) co_await NextFrame();
    *matches = **answer;
}

}  // namespace

void GameLauncher::PreLaunchH5Game(GameVersionInfo game, std::string source, bool allowOfflineEnter,
                                   bool reusable) {
    EndStep();
    auto* catalogue = Port<IGameCatalogue>::Get();
    if (!FetchedGameList() && !allowOfflineEnter) {
        ShowLaunchError(LaunchError::Connection);
        if (catalogue) catalogue->RequestGameList();
        Report(Event::GAME_EVENT_ENTER_GAME_PULL_LIST_NO, {game.scheme});
        return;
    }
    // Both refusals come before the fields are set, so game_, source_ and paths_ still describe
    // the launch before, although EndStep has already stopped its step.
    const auto paths = GamePaths::Of(game);
    if (!paths || !IsPlainSegment(game.scheme)) {
        DebugUtil::LogError("The catalogue entry {0} has no usable zipName, version or scheme", game.id);
        ShowLaunchError(LaunchError::Page);
        return;
    }

    if (catalogue) catalogue->RequestH5GameRecommendList(game.scheme);
    FireNotify(NotifyTypes::StartEnterH5Game);
    Report(Event::GAME_EVENT_ENTER_GAME_PULL_LIST_YES, {game.scheme});
    game_ = game;
    source_ = std::move(source);
    paths_ = *paths;
    reusable_ = reusable;
    // An unpack that an earlier launch has left may still be changing what is on disk.
    FolderJob::EndAllTouching(paths_.gameFolder);

    const EH5GameVersionResult need = GameHelper::GetH5GameVersionResult(game);
    switch (need) {
        case EH5GameVersionResult::NO_NEED_UPDATE:
            LaunchH5Game();
            Report(Event::GAME_EVENT_ENTER_GAME_LOADING, {game.scheme});
            break;
        case EH5GameVersionResult::FIRST_TIME_UNZIP:
            CopyZipFromPackage();
            // Returns past the PreStartH5Game below: WaitCopyZipFromPackage sends it once the copy
            // has succeeded, for an offline entry too.
            return;
        case EH5GameVersionResult::FIRST_TIME_STARTING:
            DownloadH5GameAsset(true);
            Report(Event::GAME_EVENT_ENTER_GAME_FIRST_LOADING, {game.scheme});
            break;
        case EH5GameVersionResult::UPDATE_ASSETS:
            DownloadH5GameAsset(false);
            break;
    }
    // The body is true when assets have to be fetched first, and false when the game has just been
    // handed to the host.
    if (!allowOfflineEnter)
        FireNotify(NotifyTypes::PreStartH5Game, need != EH5GameVersionResult::NO_NEED_UPDATE);
}

void GameLauncher::ExitLaunchingH5Game() {
    // The event depends on the running step, so it is chosen before EndStep sets step_ to None.
    // Leaving during an unpack reports nothing; leaving during a copy or between steps counts as
    // GAME_EVENT_ENTER_GAME_LOADING_QUIT.
    if (game_ && step_ != Step::Unzipping) {
        Report(step_ == Step::Downloading ? Event::GAME_EVENT_ENTER_GAME_FIRST_LOADING_QUIT
                                          : Event::GAME_EVENT_ENTER_GAME_LOADING_QUIT,
               {game_->scheme});
    }
    EndStep();
    GameHelper::BackToGameCenter();
}

void GameLauncher::StartStep(Step step, Routine routine) {
    // The old routine has to be cancelled first, because the new one is started on the same
    // lifetime. step_ is set before the start, so that a routine that moves on to another step at
    // once does not have its step overwritten.
    EndStep();
    step_ = step;
    ApplicationManager::Instance().StartRoutine(stepLifetime_, std::move(routine));
}

void GameLauncher::EndStep() {
    step_ = Step::None;
    stepLifetime_.CancelCallbacks();
}

void GameLauncher::CopyZipFromPackage() {
    FireNotify(NotifyTypes::UpdatingStarting, GameUpdate{true, *game_});
    StartStep(Step::Copying, WaitCopyZipFromPackage());
}

Routine GameLauncher::WaitCopyZipFromPackage() {
    const auto progress = std::make_shared<std::atomic<float>>(0.f);
    const FolderJob copy = PackageJobs::CopyFromPackage(paths_, progress);
    // Reports before it waits, so the page gets a 0 even for a copy that ends at once. A copy of
    // 0.25 seconds is reported at about 0, 0.1 and 0.2 and seen as done at about 0.3, so a final 1
    // is not promised.
    do {
        FireNotify(NotifyTypes::UpdatingProgress, progress->load());
        co_await WaitSeconds(kCopyReportSeconds);
    } while (!copy.IsDone());

    if (copy.Error()) {
        FailOnDisk(copy.Error());
        Report(Event::GAME_EVENT_PULL_LIST_COPY_FAIL, {game_->scheme});
        co_return;
    }
    Report(Event::GAME_EVENT_PULL_LIST_COPY_SUCCESS, {game_->scheme});
    // This may start the next step and so end the lifetime that this routine runs on; nothing
    // after it waits.
    UnzipH5Game(false);
    FireNotify(NotifyTypes::PreStartH5Game, false);
}

void GameLauncher::DownloadH5GameAsset(bool firstTimeLaunch) {
    FireNotify(NotifyTypes::UpdatingStarting, GameUpdate{firstTimeLaunch, *game_});
    StartStep(Step::Downloading, WaitDownloadH5GameAsset());
}

Routine GameLauncher::WaitDownloadH5GameAsset() {
    // A version that is unpacked and sealed needs no package: only its record was not written.
    bool isOnDisk = ZipWrapper::GetGameState(*game_) == ZipState::Unzipped;
    // Every version's zip has the same name, so only its checksum tells that this one is the right one.
    std::error_code ignored;
    // Without a checksum in the catalogue a zip on disk can't be told from that of another
    // version, so it is downloaded again.
    if (!isOnDisk && !game_->md5.empty() && fs::exists(paths_.zip, ignored)) {
        Routine check = CheckMd5(paths_.zip, game_->md5, &isOnDisk);
        co_await check;
    }
    // Takes the same way as a finished download, success event included. If the marker is there,
    // UnzipH5Game goes straight on to the launch.
    if (isOnDisk) co_return DownloadH5GameAssetFinished(DownloadResult::Success, {});

    const auto download =
        DownloadManager::Instance().DownloadH5Game(paths_.zip.filename(), game_->md5, {}, PackageUrl(*game_));
    for (int frame = 1; !download->isFinished; ++frame) {
        // Frames are counted from 1, so the first report comes on the 10th; at 60 frames a second
        // that makes six reports a second.
        if (frame % kDownloadReportFrames == 0)
            FireNotify(NotifyTypes::UpdatingProgress, download->currProgress);
        co_await NextFrame();
    }
    DownloadH5GameAssetFinished(download->result, download->diskError);
}

void GameLauncher::DownloadH5GameAssetFinished(DownloadResult result, std::error_code diskError) {
    if (result == DownloadResult::Success) {
        Report(Event::GAME_EVENT_PULL_LIST_DOWNLOAD_SUCCESS, {game_->scheme});
        return UnzipH5Game(true);
    }
    Report(Event::GAME_EVENT_PULL_LIST_DOWNLOAD_FAIL, {game_->scheme});
    // A transfer that failed on writing is told as a disk error, and any other failure as a lost
    // connection.
    if (diskError) return FailOnDisk(diskError);
    EndStep();
    ShowLaunchError(LaunchError::Connection);
}

void GameLauncher::UnzipH5Game(bool fromDownloadZip) {
    FireNotify(NotifyTypes::UnzipStarting);
    if (ZipWrapper::GetGameState(*game_) == ZipState::Unzipped) return UnzipH5GameAssetFinished();
    StartStep(Step::Unzipping, WaitUnzipH5GameAsset(fromDownloadZip));
}

// The order matters: old versions are cleared before the unpack, because the first reader refuses
// files that already exist, and the marker is written last, so that an unpack that was cut short
// never counts as complete.
Routine GameLauncher::WaitUnzipH5GameAsset(bool fromDownloadZip) {
    const FolderJob clear = PackageJobs::ClearVersions(paths_);
    co_await clear.Done();
    std::error_code error;
    if (!clear.Error()) error = VersionManager::Instance().RefreshUnzipedDLCData(*game_);

    // Only a package that can't be unpacked is deleted here. One that waits behind a record or a marker
    // that could not be written is as good as it was, and the next launch unpacks it without a download.
    bool unpackFailed = false;
    if (!error) {
        const FolderJob unzip = ZipWrapper::StartUnZip(paths_.zip, paths_.gameFolder);
        co_await unzip.Done();
        error = unzip.Error();
        // The second reader is tried only once the half-unpacked version folder is gone. If the
        // deletion or the second try fails, the first reader's error is the one that is kept and
        // shown.
        if (error && !ZipWrapper::DeleteFolder(paths_.versionFolder) &&
            !ZipWrapper::FallbackUnZip(paths_.zip, paths_.gameFolder)) {
            error.clear();
        }
        unpackFailed = static_cast<bool>(error);
    }
    if (!error) {
        const FolderJob seal = PackageJobs::Seal(paths_);
        co_await seal.Done();
        error = seal.Error();
    }

    if (error) {
        std::error_code ignored;
        if (unpackFailed) fs::remove(paths_.zip, ignored);
        FailOnDisk(error);
        Report(fromDownloadZip ? Event::GAME_EVENT_DOWNLOAD_SUCCESS_DECOMPRESSION_FAIL
                               : Event::GAME_EVENT_COPY_SUCCESS_DECOMPRESSION_FAIL,
               {game_->scheme});
        co_return;
    }
    // The event below speaks of the unpack alone: it is also sent when the version record could
    // not be written and the game was not launched.
    UnzipH5GameAssetFinished();
    Report(fromDownloadZip ? Event::GAME_EVENT_DOWNLOAD_SUCCESS_DECOMPRESSION_SUCCESS
                           : Event::GAME_EVENT_COPY_SUCCESS_DECOMPRESSION_SUCCESS,
           {game_->scheme});
}

void GameLauncher::UnzipH5GameAssetFinished() {
    EndStep();
    FireNotify(NotifyTypes::UnzipFinished);
    // The record is written after the marker. If it fails, the game is not launched, but the
    // unpacked version stays, and a later download step finds the marker and skips the transfer.
    if (const auto error = VersionManager::Instance().RefreshGameVersionData(*game_))
        return FailOnDisk(error);
    LaunchH5Game();
}

void GameLauncher::LaunchH5Game() {
    // Sent before the host is looked up, so listeners hear of the launch even when there is no
    // host to take it.
    FireNotify(NotifyTypes::LaunchH5Game, *game_);
    H5Manager* host = Hybird::H5();
    if (!host) return DebugUtil::LogError("There is no web-view host to launch {0} in", game_->scheme);
    reusable_ ? host->ReusableLaunch(*game_) : host->Launch(*game_, {});
}

// Serves for every error of the package steps, a damaged archive as well as a full disk. Listeners
// get the bare number without its category.
void GameLauncher::FailOnDisk(std::error_code error) {
    EndStep();
    FireNotify(NotifyTypes::PlayerDiskFullError, error.value());
}

}  // namespace brisko

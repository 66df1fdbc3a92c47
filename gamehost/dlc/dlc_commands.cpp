// The bridge's commands for downloadable content.
#include <deque>

#include "framework/core/debug_util.h"
#include "framework/core/manager.h"
#include "gamehost/bridge/corvane_bridge.h"
#include "gamehost/catalogue/version_manager.h"
#include "gamehost/dlc/dlc_package.h"
#include "gamehost/download/download_manager.h"
#include "gamehost/launch/folder_job.h"

namespace brisko::CorvaneBridge {
namespace {

// Empty when the message has no `id` argument or DLCPackage::Find turns it down; the commands
// answer that case with a negative reply.
std::optional<DLCPackage> PackageOf(const BridgeMessage& message) {
    const auto id = message.Arg("id");
    return id ? DLCPackage::Find(message.Scheme, *id) : std::nullopt;
}

// Repeats the request's own `id`, because an answer may come many frames later, after other
// requests were made.
void ReplyWithId(const BridgeMessage& message, bool result) {
    Reply(message, {{"result", result}, {"id", WriteJson(message.Arg("id"))}});
}

void ReplyProgress(const BridgeMessage& message, std::string_view error, std::string_view progress) {
    Reply(message, {{"error", error}, {"id", WriteJson(message.Arg("id"))}, {"progress", progress}});
}

// Games take "1.00" for success, so a download whose MD5 is still unchecked stays below it.
std::string ProgressText(const DownloadInfo& download) {
    if (download.result == DownloadResult::Success) return "1.00";
    if (download.result != DownloadResult::Unknown || download.downloadSize <= 0) return "0.00";
    // Adding half the size before dividing rounds to the nearest hundredth: 1 of 3 bytes gives
    // (100 + 1) / 3 = 33, hence "0.33".
    const int64_t hundredths =
        (download.downloadedSize * 100 + download.downloadSize / 2) / download.downloadSize;
    // 999 of 1000 bytes rounds to 100, which the cap turns into "0.99"; without it the text would
    // be "0.100". The width of two writes 5 as "0.05".
    return fmt::format("0.{:02}", std::min<int64_t>(hundredths, 99));
}

// The work that goes on after a command has returned.
class DLCWork : public Manager<DLCWork> {
public:
    // One routine serves all entries and ends when the list is empty, so it is started again only
    // if it is not running. A second one would send each report twice.
    void ReportProgress(const BridgeMessage& message, std::shared_ptr<const DownloadInfo> download) {
        downloads_.emplace_back(message, std::move(download));
        if (!ticker_.IsRunning()) ticker_ = StartRoutine(SynchDLCProgress());
    }

    // A size of 1 after the push means that the queue was empty and no routine is at work; with
    // more, the running routine reaches this message in its turn.
    void QueueUnzip(const BridgeMessage& message) {
        unzips_.push_back(message);
        if (unzips_.size() == 1) StartRoutine(UnzipInTurn());
    }

private:
    Routine SynchDLCProgress() {
        while (!downloads_.empty()) {
            co_await WaitSeconds(1);
            std::erase_if(downloads_, [](const auto& entry) {
                const auto& [message, download] = entry;
                const bool ended = download->result != DownloadResult::Unknown;
                const bool failed = ended && download->result != DownloadResult::Success;
                ReplyProgress(message, failed ? DownloadResultName(download->result) : "",
                              ProgressText(*download));
                return ended;
            });
        }
    }

    Routine UnzipInTurn() {
        // The front entry is popped only after its unpacking has ended. Popping it earlier would
        // let QueueUnzip see an empty queue and start a second routine beside this one.
        for (; !unzips_.empty(); unzips_.pop_front()) co_await Unzip(unzips_.front());
    }

    // Takes the message by value, so that the coroutine keeps its own copy while it is suspended.
    // The package is looked up again here, since the catalogue and the zip may have changed while
    // the message waited.
    static Routine Unzip(BridgeMessage message) {
        // Once its visit is over, the game's folder may be in the hands of a new launch.
        const auto package = message.visit.expired() ? std::nullopt : PackageOf(message);
        if (!package || !package->IsDownloaded()) co_return ReplyWithId(message, false);

        // The job gets its own copies of the package and the zip's path. Waiting frame by frame
        // keeps the record and the reply in this routine, after the files are in place.
        const FolderJob job(package->folder, std::bind_front(&DLCPackage::Unpack, *package, package->Zip()));
        while (!job.IsDone()) co_await NextFrame();
        // Only a successful unpacking is recorded, as IsNew compares the catalogue with that
        // record.
        if (job.Error())
            DebugUtil::LogError("[CorvaneBridge] Can't unpack {}: {}", package->fileName,
                                job.Error().message());
        else
            VersionManager::Instance().RecordDLCUnziped(package->fileName, package->info);
        ReplyWithId(message, !job.Error());
    }

    std::vector<std::pair<BridgeMessage, std::shared_ptr<const DownloadInfo>>> downloads_;
    RoutineHandle ticker_;
    // The first is being unpacked.
    std::deque<BridgeMessage> unzips_;
};

}  // namespace

void isDlcFloderExist(const BridgeMessage& message) {
    // Uses GameVersions, which falls back to the local list, so this can be answered before the
    // catalogue is fetched, unlike the commands that go through PackageOf.
    const auto* game = VersionManager::Instance().GameVersions().FindByScheme(message.Scheme);
    const auto folder = game ? DLCPackage::FolderOf(*game, message.Arg("id").value_or("")) : std::nullopt;
    std::error_code ignored;
    ReplyWithId(message, folder && fs::is_directory(*folder, ignored));
}

void requestHasNewDLC(const BridgeMessage& message) {
    const auto package = PackageOf(message);
    ReplyWithId(message, package && package->IsNew());
}

void requestDownloadDLC(const BridgeMessage& message) {
    const auto package = PackageOf(message);
    if (!package) return ReplyProgress(message, "error", "0");
    // The request may join the download of an older package, so the record follows what was checked.
    const auto record = [package = *package](const DownloadInfo& download) {
        if (download.result == DownloadResult::Success && download.fileMd5 == package.info.md5)
            VersionManager::Instance().RecordDLCDownloaded(package.fileName, package.info);
    };
    // Replies from the routine come after a wait, so the "0" below is sent before them.
    DLCWork::Instance().ReportProgress(
        message, DownloadManager::Instance().DownloadH5Game(package->fileName, package->info.md5, record,
                                                            package->info.url));
    ReplyProgress(message, "", "0");
}

void requestUnzipDLC(const BridgeMessage& message) {
    // Unknown content is refused at once; whether the zip is there is checked only when its turn
    // comes.
    if (PackageOf(message))
        DLCWork::Instance().QueueUnzip(message);
    else
        ReplyWithId(message, false);
}

}  // namespace brisko::CorvaneBridge

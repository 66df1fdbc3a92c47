/*
 * Queues downloads by normalised file name and runs up to four at a time. DownloadH5Game adds a
 * file to the queue or joins an unfinished one, OnFrame moves files from the queue into running
 * tasks, and a task's result either finishes the file or sends it back to the queue. An unfinished
 * file waits in the queue or holds a slot in the map, and the shared DownloadInfo follows it
 * through its retries.
 */
#include "gamehost/download/download_manager.h"

#include "framework/files/file_path_tools.h"
#include "framework/scheduling/application_manager.h"
#include "gamehost/download/downloading_task.h"
#include "platform/base/log.h"

namespace brisko {
namespace {

void Complete(DownloadInfo& info) {
    info.isFinished = true;
    // Taking the callbacks out before calling them makes sure that they run once, even if one of
    // them leads back here.
    Contain([&] { std::exchange(info.onComplete, {})(info); });
}

void CompleteAsAborted(DownloadInfo& info) {
    info.result = DownloadResult::ForceAbort;
    info.retry = 0;
    Complete(info);
}

}  // namespace

std::shared_ptr<DownloadInfo> DownloadManager::DownloadH5Game(
    const std::string& filename, const std::string& md5, std::function<void(const DownloadInfo&)> onComplete,
    const std::string& url) {
    const std::string fileName = FilePathTools::NormalizePath(filename);
    auto info = FindUnfinished(fileName);
    // A joined download keeps the MD5 and URL of the first request; only the callback is added.
    if (!info) {
        const std::string savePath = FilePathTools::PersistentDataPath_Platform().string() + "/" + fileName;
        info = std::make_shared<DownloadInfo>(DownloadInfo{.fileName = fileName,
                                                           .fileMd5 = md5,
                                                           .url = url,
                                                           .savePath = savePath,
                                                           .tempPath = savePath + ".temp",
                                                           .skipVerifyMD5 = md5.empty()});
        pendingDownloads_.push_back(info);
    }
    info->onComplete.Add(std::move(onComplete));
    return info;
}

std::shared_ptr<DownloadInfo> DownloadManager::FindUnfinished(const std::string& fileName) const {
    if (const auto running = downloadingTasks_.find(fileName); running != downloadingTasks_.end())
        return running->second->Info();
    const auto queued = std::ranges::find(pendingDownloads_, fileName, &DownloadInfo::fileName);
    return queued == pendingDownloads_.end() ? nullptr : *queued;
}

void DownloadManager::OnFrame() {
    // Counted first, so that a file that fails at once waits a frame for its retry.
    size_t starts = std::min(pendingDownloads_.size(), kMaxDownloads - downloadingTasks_.size());
    // The queue is checked again each time, since a task that ends at once may run callbacks that
    // empty it.
    for (; starts > 0 && !pendingDownloads_.empty(); --starts) {
        const auto info = pendingDownloads_.front();
        pendingDownloads_.pop_front();
        StartTask(info);
    }
}

void DownloadManager::StartTask(const std::shared_ptr<DownloadInfo>& info) {
    const auto task = std::make_shared<DownloadingTask>(info, [this, info](DownloadResult result) {
        info->result = result;
        result == DownloadResult::Success ? FinishDownloadTask(info) : RetryDownload(info);
    });
    // Stored before the start, because a task that ends at once erases its entry; storing it later
    // would leave a dead task in the slot. The local pointer keeps the task alive meanwhile.
    downloadingTasks_[info->fileName] = task;
    task->Start();
}

// Takes the pointer by value, as erasing the task may destroy the callback that holds the caller's
// copy. With the default of 3 retries a file gets four attempts, each retry queued behind the
// files already waiting.
void DownloadManager::RetryDownload(std::shared_ptr<DownloadInfo> info) {
    if (info->retry <= 0) return FinishDownloadTask(info);
    --info->retry;
    downloadingTasks_.erase(info->fileName);
    pendingDownloads_.push_back(std::move(info));
}

void DownloadManager::FinishDownloadTask(std::shared_ptr<DownloadInfo> info) {
    // The slot is freed first: a callback may ask for the same file again.
    downloadingTasks_.erase(info->fileName);
    Complete(*info);
}

void DownloadManager::AbortDownloadTask(const std::string& fileName) {
    // Taken out of the map first, so that a callback asking for the same file starts a new
    // download instead of joining this one.
    const auto running = downloadingTasks_.extract(fileName);
    if (!running) return;
    running.mapped()->Abort();
    CompleteAsAborted(*running.mapped()->Info());
}

void DownloadManager::AbortAllDownloadTask() {
    // Both containers are emptied before any callback runs, so requests made by callbacks go into
    // fresh ones and are not aborted in this sweep.
    const auto running = std::exchange(downloadingTasks_, {});
    const auto queued = std::exchange(pendingDownloads_, {});
    for (const auto& [fileName, task] : running) {
        task->Abort();
        CompleteAsAborted(*task->Info());
    }
    for (const auto& info : queued) CompleteAsAborted(*info);
}

void DownloadManager::StopAllDownloadTask() {
    StartRoutine(ApplicationManager::InvokeNextFrameRoutine([this] { AbortAllDownloadTask(); }));
}

}  // namespace brisko

// The queue of resumable, verified downloads into the download folder.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/core/manager.h"
#include "gamehost/download/download_info.h"

namespace brisko {

class DownloadingTask;

class DownloadManager : public Manager<DownloadManager> {
public:
    static constexpr size_t kMaxDownloads = 4;

    // Starts in a later frame. A request for a file that is queued or running joins it. An empty `md5`
    // leaves the file unverified; a name that would leave the download folder fails.
    std::shared_ptr<DownloadInfo> DownloadH5Game(const std::string& filename, const std::string& md5,
                                                 std::function<void(const DownloadInfo&)> onComplete,
                                                 const std::string& url);

    // An aborted file finishes at once, with ForceAbort.
    void AbortDownloadTask(const std::string& fileName);
    void AbortAllDownloadTask();
    // The same in the next frame.
    void StopAllDownloadTask();

protected:
    void OnFrame() override;

private:
    std::shared_ptr<DownloadInfo> FindUnfinished(const std::string& fileName) const;
    void StartTask(const std::shared_ptr<DownloadInfo>& info);
    void RetryDownload(std::shared_ptr<DownloadInfo> info);
    void FinishDownloadTask(std::shared_ptr<DownloadInfo> info);

    std::deque<std::shared_ptr<DownloadInfo>> pendingDownloads_;
    std::map<std::string, std::shared_ptr<DownloadingTask>> downloadingTasks_;
};

}  // namespace brisko

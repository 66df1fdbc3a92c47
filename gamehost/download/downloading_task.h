// One attempt at a file: learns its size, then has a BreakPointDownloader fetch what is missing.
#pragma once

#include <memory>
#include <optional>

#include "gamehost/download/break_point_downloader.h"

namespace brisko {

class DownloadingTask : public Lifetime {
public:
    // `done` runs once, perhaps inside Start, and may destroy the task.
    DownloadingTask(std::shared_ptr<DownloadInfo> info, BreakPointDownloader::Done done);

    const std::shared_ptr<DownloadInfo>& Info() const { return info_; }

    void Start();
    // `done` is not called after this.
    void Abort();

private:
    std::error_code OpenTempFile();
    void OnHeadResponse(const HttpResponse& response);

    std::shared_ptr<DownloadInfo> info_;
    BreakPointDownloader::Done done_;
    HttpCall headRequest_;
    std::optional<BreakPointDownloader> downloader_;
};

}  // namespace brisko

// The second half of a download attempt: fetches the missing bytes, checks the file and gives it its name.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "gamehost/download/download_info.h"
#include "platform/base/lifetime.h"
#include "platform/net/http_client.h"

namespace brisko {

class BreakPointDownloader : public Lifetime {
public:
    // Runs once, in a later frame, and may destroy the downloader.
    using Done = std::function<void(DownloadResult)>;

    BreakPointDownloader(std::shared_ptr<DownloadInfo> info, Done done);

    // Resumes at `downloadedSize`.
    void StartDownload();
    // `done` is not called after this.
    void CancelDownload();

private:
    void ReadHttpStream(const HttpResponse& head, std::string_view piece);
    bool BeginBody(const HttpResponse& head);
    void FailWriting(std::error_code error);
    void FailStream(std::string_view reason);
    void OnResponse(const HttpResponse& response);
    void Verify();
    void OnVerified(const std::optional<std::string>& md5);
    void Commit();
    void DiscardTempFile();
    void FinishAndAnnounce(DownloadResult result);

    std::shared_ptr<DownloadInfo> info_;
    Done done_;
    HttpCall call_;
    bool bodyBegun_ = false;
    bool streamFailed_ = false;
};

}  // namespace brisko

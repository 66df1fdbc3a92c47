// One requested file: where it goes, how far it has got, and how it ended.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/base/files.h"
#include "platform/base/signal.h"

namespace brisko {

enum class DownloadResult : int32_t {
    Unknown = -1,
    Success,
    Failed,
    TimeOut,
    ServerUnreachable,
    Md5Error,
    ForceAbort,
};

// "ServerUnreachable", as games are told.
std::string_view DownloadResultName(DownloadResult result);

struct DownloadInfo {
    // The download goes on; nobody hears of its end.
    void ClearCallback() { onComplete.Clear(); }

    // Relative to the download folder.
    std::string fileName;
    std::string fileMd5;
    std::string url;
    fs::path savePath;
    // Survives a failed attempt, so that the next one resumes.
    fs::path tempPath;
    bool skipVerifyMD5 = false;

    // In bytes: the whole file, and what the temporary file holds.
    int64_t downloadSize = 0;
    int64_t downloadedSize = 0;
    float currProgress = 0;

    // Retries left.
    int retry = 3;
    bool isFinished = false;
    // During a retry, the failure of the attempt before.
    DownloadResult result = DownloadResult::Unknown;
    // Set when the latest attempt failed on this device's disk rather than on the network.
    std::error_code diskError;

    // Called once, whatever the result.
    Signal<const DownloadInfo&> onComplete;
    std::function<void(int64_t downloaded, int64_t total)> onProgressChange;
};

}  // namespace brisko

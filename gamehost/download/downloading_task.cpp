#include "gamehost/download/downloading_task.h"

#include "analytics/events/report.h"
#include "framework/core/debug_util.h"
#include "platform/base/append_to_file.h"
#include "platform/base/text.h"

namespace brisko {
namespace {

using Event = pb::BiEventCommon;

// Without one, a server that accepts the connection and stays silent would hold a slot for good.
constexpr double kHeadTimeout = 20;

// The values of a download's events: the file, its size when it is known, and the attempt.
BIManager::Texts Values(const DownloadInfo& info, int64_t size = 0) {
    return {info.fileName, std::to_string(size), std::to_string(info.retry)};
}

void ReportHeadOutcome(const HttpResponse& response, const DownloadInfo& info) {
    if (response.state == HttpState::TimedOut || response.state == HttpState::ConnectionTimedOut) {
        Report(Event::COMMON_GAME_EVENT_TYPE_HEAD_FILE_TIMEOUT, Values(info));
    } else if (!response.IsFinished() || response.status < 200 || response.status > 399) {
        Report(Event::COMMON_GAME_EVENT_TYPE_HEAD_FILE_FAILURE, Values(info));
    }
}

}  // namespace

DownloadingTask::DownloadingTask(std::shared_ptr<DownloadInfo> info, BreakPointDownloader::Done done)
    : info_(std::move(info)), done_(std::move(done)) {}

void DownloadingTask::Start() {
    info_->diskError = OpenTempFile();
    if (info_->diskError) {
        DebugUtil::LogError("An error occured during download '{0}' due to {1}", info_->fileName,
                            info_->diskError.message());
        return CallOnce(done_, DownloadResult::Failed);
    }

    DebugUtil::Log("Start Download:{0}", info_->url);
    Report(Event::COMMON_GAME_EVENT_TYPE_HEAD_FILE_START, Values(*info_));
    headRequest_ = HttpClient::Instance().Send(
        {.method = "HEAD", .url = info_->url, .timeout = kHeadTimeout},
        Guard([this](const HttpResponse& response) { OnHeadResponse(response); }));
}

void DownloadingTask::Abort() {
    Report(Event::COMMON_GAME_EVENT_TYPE_HEAD_FILE_ABORT, Values(*info_));
    DebugUtil::Log("Cancelled Task :{0}", info_->fileName);
    CancelCallbacks();
    headRequest_.Abort();
    if (downloader_) downloader_->CancelDownload();
}

std::error_code DownloadingTask::OpenTempFile() {
    if (!std::ranges::all_of(Split(info_->fileName, '/'), IsPlainSegment))
        return std::make_error_code(std::errc::invalid_argument);

    std::error_code error;
    fs::create_directories(info_->tempPath.parent_path(), error);
    if (!error) error = AppendToFile(info_->tempPath, {});
    if (error) return error;
    const auto size = fs::file_size(info_->tempPath, error);
    if (!error) info_->downloadedSize = static_cast<int64_t>(size);
    return error;
}

void DownloadingTask::OnHeadResponse(const HttpResponse& response) {
    ReportHeadOutcome(response, *info_);
    if (!response.IsFinished()) {
        DebugUtil::LogError("Download failed due to network for :{0}", info_->url);
        return CallOnce(done_, DownloadResult::ServerUnreachable);
    }
    if (response.status != 200 && response.status != 206) {
        DebugUtil::Log("statecode = {0}.Response is not ok! for: {1}", response.status, info_->url);
        return CallOnce(done_, DownloadResult::Failed);
    }
    const auto size = ParseNumber<int32_t>(response.headers.Find("Content-Length").value_or(""));
    if (!size || *size < 0) {
        DebugUtil::LogError("An error occured during download '{0}' due to {1}", info_->fileName,
                            "an unreadable Content-Length");
        return CallOnce(done_, DownloadResult::Failed);
    }

    info_->downloadSize = *size;
    DebugUtil::Log("Will download {0} bytes for  '{1}', md5:{2}", *size, info_->fileName, info_->fileMd5);
    Report(Event::COMMON_GAME_EVENT_TYPE_HEAD_FILE_SUCCESS, Values(*info_, *size));
    downloader_.emplace(info_, std::move(done_)).StartDownload();
}

}  // namespace brisko

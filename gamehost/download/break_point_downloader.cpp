/*
 * Fetches the rest of a file by HTTP range, appends each piece to the temporary file, compares the
 * MD5 on a pool thread and renames the file into place. Control passes from StartDownload through
 * ReadHttpStream to OnResponse, then to Verify or straight to Commit. The shared DownloadInfo
 * carries the state: its downloadedSize has to match the temporary file's length, being both the
 * start of the range and the place where the next piece goes. The stream flags are not reset, so
 * an object serves one attempt.
 */
#include "gamehost/download/break_point_downloader.h"

#include "framework/core/debug_util.h"
#include "framework/events/event_manager.h"
#include "framework/events/sdk_events.h"
#include "gamehost/download/asset_utils.h"
#include "platform/base/append_to_file.h"
#include "platform/engine/thread_pool.h"

namespace brisko {
namespace {

constexpr int kPartialContent = 206;
constexpr int kRangeNotSatisfiable = 416;

bool CarriesTheFile(const HttpResponse& response) { return response.status >= 200 && response.status <= 299; }

void Announce(const DownloadInfo& info, const char* stage) {
    EventManager::Instance()
        .Trigger<DownloadFileEvent>()
        .Data(info.fileName, stage, static_cast<int>(info.downloadedSize))
        .Trigger();
}

}  // namespace

BreakPointDownloader::BreakPointDownloader(std::shared_ptr<DownloadInfo> info, Done done)
    : info_(std::move(info)), done_(std::move(done)) {}

void BreakPointDownloader::StartDownload() {
    // With 400 of 1000 bytes on disk this asks for "bytes=400-1000". The last byte is number 999,
    // but HTTP lets a range end past the file and cuts it there.
    call_ = HttpClient::Instance().Send(
        {.url = info_->url,
         .headers = {{"Range", fmt::format("bytes={0}-{1}", info_->downloadedSize, info_->downloadSize)}},
         .timeout = 40,
         .connectTimeout = 5,
         .onData = Guard(
             [this](const HttpResponse& head, std::string_view piece) { ReadHttpStream(head, piece); })},
        Guard([this](const HttpResponse& response) { OnResponse(response); }));
}

void BreakPointDownloader::CancelDownload() {
    DebugUtil::Log("Cancelling download: {0}", info_->url);
    // Comes before the abort, so that the aborted request can't reach `done_` through OnResponse.
    CancelCallbacks();
    call_.Abort();
}

void BreakPointDownloader::ReadHttpStream(const HttpResponse& head, std::string_view piece) {
    // The body of an error reply must not end up in the file, nor may pieces that arrive after a
    // failure.
    if (streamFailed_ || !CarriesTheFile(head)) return;
    // BeginBody runs for the first piece only, before anything is appended.
    if (!std::exchange(bodyBegun_, true) && !BeginBody(head)) return;

    // With 900 of 1000 bytes held, a piece of 200 would make 1100. What is on disk can't be relied
    // on then, so the next attempt starts from zero.
    if (info_->downloadedSize + std::ssize(piece) > info_->downloadSize) {
        DiscardTempFile();
        return FailStream("more bytes than announced");
    }
    if (const auto error = AppendToFile(info_->tempPath, piece)) return FailWriting(error);

    const auto info = info_;  // The callback may abort this download.
    info->downloadedSize += std::ssize(piece);
    info->currProgress = static_cast<float>(info->downloadedSize) / static_cast<float>(info->downloadSize);
    if (info->onProgressChange) info->onProgressChange(info->downloadedSize, info->downloadSize);
}

// Makes sure that the body belongs at the end of the temporary file.
bool BreakPointDownloader::BeginBody(const HttpResponse& head) {
    if (head.status != kPartialContent) {
        // The server has ignored the range and sends the whole file.
        DiscardTempFile();
        // The count is now 0, so the whole body is written from the start; otherwise it would
        // follow the old bytes.
        return true;
    }
    const auto range = head.headers.Find("Content-Range");
    // With 400 bytes held, the header has to start with "bytes 400-". A partial reply without the
    // header is accepted.
    if (!range || range->starts_with(fmt::format("bytes {}-", info_->downloadedSize))) return true;
    DiscardTempFile();
    FailStream("another range than the one asked for");
    return false;
}

void BreakPointDownloader::FailWriting(std::error_code error) {
    const auto info = info_;
    info->diskError = error;
    FailStream(error.message());
    Announce(*info, IsDiskFull(error) ? "DiskFullException" : "IOException");
}

// The attempt then ends when the aborted request reports back.
void BreakPointDownloader::FailStream(std::string_view reason) {
    DebugUtil::LogError("An error occured while downloading {0} due to {1}.Cancelling!", info_->url, reason);
    // Tells OnResponse that the attempt has failed, whatever the aborted request reports.
    streamFailed_ = true;
    call_.Abort();
}

void BreakPointDownloader::OnResponse(const HttpResponse& response) {
    // Checked first, since an aborted request could otherwise be taken for an unreachable server.
    if (streamFailed_) return CallOnce(done_, DownloadResult::Failed);

    if (!response.IsFinished()) {
        DebugUtil::Log("Response null. Server unreachable? Try again later. {0}", info_->url);
        return CallOnce(done_, DownloadResult::ServerUnreachable);
    }
    if (!CarriesTheFile(response)) {
        DebugUtil::Log("Unexpected response from server: {0}, StatusCode = {1}", info_->url, response.status);
        // The range starts at or past the end of the server's file, so asking again from the same
        // place would fail again. Other statuses keep the temporary file for resuming.
        if (response.status == kRangeNotSatisfiable) DiscardTempFile();
        return CallOnce(done_, DownloadResult::Failed);
    }
    // A body that ends early keeps its bytes, and a retry can continue from there.
    if (info_->downloadedSize != info_->downloadSize) {
        DebugUtil::LogError("{0} ended at {1} of {2} bytes", info_->url, info_->downloadedSize,
                            info_->downloadSize);
        return CallOnce(done_, DownloadResult::Failed);
    }

    DebugUtil::Log("Download finished : {0}", info_->url);
    info_->currProgress = 1;
    info_->skipVerifyMD5 ? Commit() : Verify();
}

void BreakPointDownloader::Verify() {
    // The pool job has its own copy of the path and doesn't touch the downloader, which may be
    // gone before the hash is ready.
    Engine::Current().Pool().Run([file = info_->tempPath] { return AssetUtils::BuildFileMd5(file); },
                                 Guard([this](const std::optional<std::string>& md5) { OnVerified(md5); }));
}

void BreakPointDownloader::OnVerified(const std::optional<std::string>& md5) {
    // A file that could not be read has no MD5 and counts as a mismatch.
    if (AssetUtils::IsSameMd5(md5, info_->fileMd5)) return Commit();

    DebugUtil::Log("md5 error, retry download:{0} =>{1} ## {2}", info_->fileName, md5.value_or(""),
                   info_->fileMd5);
    // The file has its full length, so resuming could not mend it; only a fresh start can.
    DiscardTempFile();
    FinishAndAnnounce(DownloadResult::Md5Error);
}

void BreakPointDownloader::Commit() {
    DebugUtil::Log("md5 check success, move temp to final :{0}", info_->fileName);
    // On success this also clears a disk error left by an earlier attempt.
    fs::rename(info_->tempPath, info_->savePath, info_->diskError);
    if (!info_->diskError) return FinishAndAnnounce(DownloadResult::Success);

    DebugUtil::LogError("Can't move {0} into place: {1}", info_->fileName, info_->diskError.message());
    // The file is whole and right: fetching it again would not help.
    info_->retry = 0;
    CallOnce(done_, DownloadResult::Failed);
}

void BreakPointDownloader::DiscardTempFile() {
    std::error_code ignored;
    fs::remove(info_->tempPath, ignored);
    info_->downloadedSize = 0;
    info_->currProgress = 0;
}

void BreakPointDownloader::FinishAndAnnounce(DownloadResult result) {
    // `done_` may destroy the downloader, so the announcement uses this local pointer and no
    // member.
    const auto info = info_;
    CallOnce(done_, result);
    Announce(*info, "finish");
}

}  // namespace brisko

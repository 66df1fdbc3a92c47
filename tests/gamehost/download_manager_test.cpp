/*
 * Drives the download manager against a local resource server and checks the files, results,
 * events and requests it leaves behind. A request writes to a file with the suffix .temp, which is
 * resumed if it exists and takes its final name only once it has passed the checks. Faults set on
 * the server cut, stall or falsify answers. Requests finish only while the test runs the engine,
 * so a test waits with Finish, RunUntil or Advance before it reads a result.
 */
#include "gamehost/download/download_manager.h"

#include <set>

#include "framework/events/event_manager.h"
#include "framework/events/sdk_events.h"
#include "platform/crypto/digest.h"
#include "tests/gamehost/install_test.h"
#include "tests/support/file_size_limit.h"

namespace brisko {
namespace {

using enum DownloadResult;
using testing::ElementsAre;

class DownloadManagerTest : public InstallTest {
protected:
    DownloadManagerTest() {
        // Running numbers make the bytes depend on their place, so a part written at the wrong
        // offset changes the content. The last number may overshoot, hence the cut to exactly
        // 400,000 bytes.
        for (int i = 0; content.size() < 400'000; ++i) content += std::to_string(i);
        content.resize(400'000);
        md5 = crypto::Md5Hex(content);
        server.Put("file", content);
        EventManager::Instance().Subscribe<DownloadFileEvent>(
            [this](const DownloadFileEvent& event) { stages.push_back(event.stage); });
    }

    // Takes the checksum from the fixture when it is called, so a test that wants another one
    // changes md5 beforehand. Each call adds a callback, even if it joins a file already under
    // way, so results counts callers, not files.
    std::shared_ptr<DownloadInfo> Request(const std::string& name = "a.zip") {
        return DownloadManager::Instance().DownloadH5Game(
            name, md5, [this](const DownloadInfo& info) { results.push_back(info.result); },
            server.Url("file"));
    }

    DownloadResult Finish(const std::shared_ptr<DownloadInfo>& info) {
        EXPECT_TRUE(RunUntil([&] { return info->isFinished; }));
        return info->result;
    }

    // Keeps the byte range of each GET in the order of arrival: "GET /file bytes=0-400000" gives
    // "0-400000". HEAD requests are left out.
    std::vector<std::string> Ranges() const {
        std::vector<std::string> ranges;
        for (const std::string& request : server.Requests()) {
            if (request.starts_with("GET")) ranges.push_back(request.substr(request.find('=') + 1));
        }
        return ranges;
    }

    static bool Holds(const char* name, const std::string& bytes) {
        return ReadFile(GamePaths::Root() / name) == bytes;
    }
    static bool Exists(const char* name) { return fs::exists(GamePaths::Root() / name); }

    std::string content;
    std::string md5;
    std::vector<DownloadResult> results;
    std::vector<std::string> stages;
};

TEST_F(DownloadManagerTest, DownloadsVerifiesAndReplacesTheFile) {
    Write("sub/a.zip", "an older version");
    // A checksum with blanks around it must still match, and the backslash in the name below must
    // work as a folder separator.
    md5 = " " + md5 + "\n";
    const auto info = Request("sub\\a.zip");
    std::pair<int64_t, int64_t> progress;
    info->onProgressChange = [&](int64_t done, int64_t total) { progress = {done, total}; };

    EXPECT_EQ(Finish(info), Success);

    EXPECT_TRUE(Holds("sub/a.zip", content));
    EXPECT_FALSE(Exists("sub/a.zip.temp"));
    EXPECT_THAT(progress, testing::Pair(400'000, 400'000));
    EXPECT_THAT(results, ElementsAre(Success));
    EXPECT_THAT(stages, ElementsAre("finish"));
    // The range ends at the size, 400000, and not at the last byte, 399999.
    EXPECT_THAT(server.Requests(), ElementsAre("HEAD /file", "GET /file bytes=0-400000"));
    EXPECT_THAT(CommonEvents(),
                ElementsAre("HEAD_FILE_START sub/a.zip 0 3", "HEAD_FILE_SUCCESS sub/a.zip 400000 3"));
}

TEST_F(DownloadManagerTest, ResumesAnEarlierRunsFileAndACutConnection) {
    Write("a.zip.temp", content.substr(0, 1000));
    // The first GET starts at the 1000 bytes already on disk. Three cuts after 100,000 bytes move
    // the start to 101000, 201000 and 301000, and the fourth GET brings the remaining 99,000.
    server.SetFault(ResourceServer::CutAfter(100'000, 3));

    EXPECT_EQ(Finish(Request()), Success);

    EXPECT_TRUE(Holds("a.zip", content));
    const auto ranges = Ranges();
    EXPECT_THAT(std::set(ranges.begin(), ranges.end()),
                ElementsAre("1000-400000", "101000-400000", "201000-400000", "301000-400000"));
    EXPECT_THAT(results, ElementsAre(Success));
}

TEST_F(DownloadManagerTest, GivesUpAfterThreeRetriesAndKeepsWhatItHas) {
    // More cuts than the manager has attempts: the first try and three retries bring 1000 bytes
    // each, which leaves 4000 in the temporary file for a later run.
    server.SetFault(ResourceServer::CutAfter(1000, 99));
    EXPECT_EQ(Finish(Request()), ServerUnreachable);
    EXPECT_TRUE(Holds("a.zip.temp", content.substr(0, 4000)));
    EXPECT_FALSE(Exists("a.zip"));
}

TEST_F(DownloadManagerTest, StartsOverWhenTheTemporaryFileIsWrongOrAlreadyWhole) {
    // The first leftover is resumed into a file with the wrong checksum; the second has no bytes
    // left to ask for. Each costs one of the three retries, hence the 2 below.
    for (const std::string& left : {std::string("another version"), content}) {
        Write("a.zip.temp", left);
        const auto info = Request();
        EXPECT_EQ(Finish(info), Success);
        EXPECT_EQ(info->retry, 2);
        EXPECT_TRUE(Holds("a.zip", content));
    }
}

TEST_F(DownloadManagerTest, AFileThatNeverMatchesItsChecksumIsNotKept) {
    // The comparison heeds the case, so even the right digest in capitals fails. Both the file and
    // its temporary form must then be gone, or a later run would resume from rejected bytes.
    md5 = ToUpper(md5);
    EXPECT_EQ(Finish(Request()), Md5Error);
    EXPECT_FALSE(Exists("a.zip"));
    EXPECT_FALSE(Exists("a.zip.temp"));
}

TEST_F(DownloadManagerTest, AServerThatIgnoresTheRangeRestartsTheFile) {
    // Without a checksum nothing but the handling of the reply can save the file: appending the
    // whole body to the 1000 bytes on disk would pass unnoticed. Starting over this way costs no
    // retry, so the counter stays at 3.
    md5.clear();
    Write("a.zip.temp", content.substr(0, 1000));
    server.SetFault([&](const HttpIncoming&, HttpReply& reply) { reply = {.body = content}; });

    const auto info = Request();

    EXPECT_EQ(Finish(info), Success);
    EXPECT_EQ(info->retry, 3);
    EXPECT_TRUE(Holds("a.zip", content));
}

TEST_F(DownloadManagerTest, AWrongAnswerFailsEvenWithoutAChecksum) {
    md5.clear();
    // The checksum is off, so the length, the range and the status have to give each wrong answer
    // away. The body sent as "another range" has the right length; only its header shows that it
    // starts at byte 5 instead of 0.
    const struct {
        const char* what;
        const char* method;
        HttpReply reply;
    } cases[] = {{"too short", "GET", {.body = content.substr(1)}},
                 {"too long", "GET", {.body = content + "x"}},
                 {"another range",
                  "GET",
                  {.status = 206, .headers = {{"Content-Range", "bytes 5-400004/*"}}, .body = content}},
                 {"an error page", "GET", {.status = 503, .body = content}},
                 {"no such file", "HEAD", {.status = 404}}};
    for (const auto& wrong : cases) {
        server.SetFault([&](const HttpIncoming& request, HttpReply& reply) {
            if (request.method == wrong.method) reply = wrong.reply;
        });
        EXPECT_EQ(Finish(Request()), Failed) << wrong.what;
        EXPECT_FALSE(Exists("a.zip")) << wrong.what;
    }
    // The fault refers to the table above, which ends with this test, so it is taken off the
    // server first.
    server.SetFault({});
}

TEST_F(DownloadManagerTest, ASilentServerTimesOut) {
    server.SetFault([](const HttpIncoming&, HttpReply& reply) {
        // A condition that is never met keeps the reply back for good, so only the client's own
        // timeout can end an attempt.
        reply.interruption = {.resumeWhen = [] { return false; }};
    });
    const auto info = Request();

    // Goes through 88 seconds in steps of half a second: room for the first attempt and three
    // retries of up to 22 seconds each. The last event shows 0 retries left.
    Advance(4 * 22, 0.5);

    EXPECT_THAT(results, ElementsAre(ServerUnreachable));
    EXPECT_EQ(CommonEvents().back(), "HEAD_FILE_TIMEOUT a.zip 0 0");
}

TEST_F(DownloadManagerTest, EveryLocalErrorReachesTheCallerAndFreesItsSlot) {
    // Sets up a file where a folder is needed, a folder in place of the temporary file and one in
    // place of the final file. The last two names in the list lead out of the root or name
    // nothing. That makes more failures than the four downloads that may run at once, so a slot
    // that wasn't freed would leave later requests waiting.
    Write("file", "not a folder");
    Write("folder.zip.temp/inside", "");
    Write("taken.zip/inside", "");
    for (const char* name : {"file/a.zip", "folder.zip", "taken.zip", "../outside.zip", ""}) {
        const auto info = Request(name);
        EXPECT_EQ(Finish(info), Failed) << name;
        EXPECT_TRUE(info->diskError) << name;
    }
    EXPECT_FALSE(Exists("../outside.zip.temp"));
    {
        // The file of 400,000 bytes hits the limit while it is being written. The limit ends with
        // this block, so the last request can succeed.
        const FileSizeLimit limit(300'000);
        const auto info = Request();
        EXPECT_EQ(Finish(info), Failed);
        EXPECT_EQ(info->diskError, std::errc::file_too_large);
        EXPECT_EQ(stages.back(), "IOException");
    }

    EXPECT_EQ(Finish(Request()), Success);
    EXPECT_TRUE(Holds("a.zip", content));
    // Five bad names, the file over the limit and the final success make seven callbacks.
    EXPECT_EQ(results.size(), 7u);
}

TEST_F(DownloadManagerTest, FourRunAtOnceAndASecondRequestJoinsARunningOrQueuedFile) {
    server.SetFault(server.Stall());
    std::vector<std::shared_ptr<DownloadInfo>> files;
    for (const char* name : {"1", "2", "3", "4", "5"}) files.push_back(Request(name));
    // Four GETs are held back by the stall; the fifth file must still be queued and not yet have a
    // temporary file.
    ASSERT_TRUE(RunUntil([&] { return Ranges().size() == 4; }));
    EXPECT_FALSE(Exists("5.temp"));

    EXPECT_EQ(Request("1"), files[0]);
    EXPECT_EQ(Request("5"), files[4]);
    // Drops the one callback of file "2". Five first requests and two that joined, less this one,
    // make the six results below, while the server still sees just one GET for each file.
    files[1]->ClearCallback();
    server.Release();

    for (const auto& file : files) EXPECT_EQ(Finish(file), Success);
    EXPECT_EQ(results.size(), 6u);
    EXPECT_EQ(Ranges().size(), 5u);
}

TEST_F(DownloadManagerTest, AnAbortedFileFinishesOnceAndIsNotRetried) {
    server.SetFault(server.Stall());
    for (const char* name : {"1", "2", "3", "4", "5", "6"}) Request(name);
    ASSERT_TRUE(RunUntil([&] { return Ranges().size() == 4; }));

    DownloadManager::Instance().AbortDownloadTask("1");
    // The abort calls back before it returns, with no step of the engine in between.
    EXPECT_THAT(results, ElementsAre(ForceAbort));
    EXPECT_EQ(CommonEvents().back(), "HEAD_FILE_ABORT 1 0 3");
    DownloadManager::Instance().StopAllDownloadTask();
    // Gives a late retry or a second callback the chance to show up. Six results mean one for each
    // file, including the two that were still queued.
    Step(2);
    EXPECT_EQ(results, std::vector(6, ForceAbort));

    server.Release();
    EXPECT_EQ(Finish(Request("2")), Success);
    EXPECT_EQ(results.size(), 7u);
}

}  // namespace
}  // namespace brisko

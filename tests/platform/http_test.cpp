/*
 * Puts the HTTP client and the HTTP listener against each other over loopback inside one process.
 * A test calls Serve or ServeFile first, builds its address with Url, and sends with Fetch, which
 * runs the engine until the call is done. The handler counts requests, so tests can also tell what
 * never reached the server. Interrupted replies stand in for slow and broken servers.
 */
#include <atomic>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

#include "platform/net/http_client.h"
#include "platform/net/http_listener.h"
#include "platform/net/reachability.h"
#include "tests/support/engine_test.h"

namespace brisko {
namespace {

using testing::ElementsAre;

class HttpTest : public EngineTest {
protected:
    void Serve(HttpListener::Handler handler) {
        listener.emplace(0, [this, handler](const HttpIncoming& request) {
            ++requests;
            return handler(request);
        });
    }

    // Needs a listener, so Serve must come first; the port is the one the system chose for 0.
    std::string Url(std::string_view path = "/") const {
        return fmt::format("http://127.0.0.1:{}{}", listener->Port(), path);
    }

    // Send returns at once and the call moves on as the engine runs. On a failed wait the test is
    // marked as failed and the unfinished response is returned.
    HttpResponse Fetch(HttpRequest request) {
        const HttpCall call = HttpClient::Instance().Send(std::move(request));
        EXPECT_TRUE(RunUntil([&] { return call.IsDone(); }));
        return call.Response();
    }

    void ServeFile(std::string_view bytes) {
        temp.Write("file", bytes);
        // The file is opened anew for each request, and the Range header is passed on whether or
        // not it is there.
        Serve([this](const HttpIncoming& request) {
            return HttpReply::FromFile(*HttpFile::OpenInside(temp.Path(), "file"),
                                       request.headers.Find("range"));
        });
    }

    // Sends 4 bytes, "half", then waits for a condition that is never true, so the connection
    // stays open. With no condition, as in ABodyThatBreaksOffIsAnError, the reply breaks off
    // there.
    static HttpReply NeverEnding() {
        return {.body = "half and half", .interruption = {{4, [] { return false; }}}};
    }

    // Declared before the listener so that it is destroyed after it, since the handler still
    // counts here. Atomic because the handler need not run on the test's thread.
    std::atomic<int> requests = 0;
    std::optional<HttpListener> listener;
};

TEST_F(HttpTest, CarriesHeadersInOrderAndBodiesBothWays) {
    Serve([](const HttpIncoming& request) {
        HttpReply reply{.status = 404, .headers = {{"X-List", "1"}, {"x-list", "2"}}};
        reply.body = fmt::format("{} {} {} ", request.method, request.path, request.query);
        for (const auto& [name, value] : request.headers) {
            if (name.starts_with("x-") || name == "User-Agent") reply.body += value;
        }
        reply.body += request.body;
        return reply;
    });
    HttpClient::Instance().options.userAgent = "U";
    // Zero bytes show that the length ends a body, not a terminator.
    const std::string body(300'000, '\0');

    const HttpResponse response = Fetch(
        {.method = "POST", .url = Url("/a%20b?c=d"), .headers = {{"x-z", "1"}, {"x-a", "2"}}, .body = body});

    EXPECT_TRUE(response.IsFinished());
    EXPECT_EQ(response.status, 404);
    // x-z is sent before x-a, so "12" proves that headers are not sorted. The path arrives still
    // encoded.
    EXPECT_TRUE(response.body == "POST /a%20b c=d 12U" + body) << response.body.substr(0, 20);
    EXPECT_THAT(response.headers.Values("X-LIST"), ElementsAre("1", "2"));
}

TEST_F(HttpTest, APostIsNeverSentTwice) {
    Serve([](const HttpIncoming& request) {
        HttpReply reply;
        if (request.path == "/drop") reply.interruption.emplace();
        return reply;
    });
    for (const std::string body : {"", "pay"}) {
        for (const bool onKeptConnection : {false, true}) {
            // Leaves a connection open for reuse. A client may be tempted to repeat a request when
            // such a connection closes without an answer.
            if (onKeptConnection) Fetch({.method = "POST", .url = Url()});
            requests = 0;
            EXPECT_EQ(Fetch({.method = "POST", .url = Url("/drop"), .body = body}).state, HttpState::Error);
            EXPECT_TRUE(Fetch({.method = "POST", .url = Url()}).IsSuccess());
            // One dropped POST and one good one; a repeat would make it three.
            EXPECT_EQ(requests, 2);
        }
    }
}

TEST_F(HttpTest, RefusesOtherSchemesAndForgedHeaders) {
    // The file does exist, so an error below means a refusal and not a missing file.
    const std::string fileUrl = "file://" + temp.Write("secret", "secret").string();
    Serve([fileUrl](const HttpIncoming&) {
        return HttpReply{.status = 302, .headers = {{"Location", fileUrl}}};
    });

    // The line break in the fourth case would start a header of its own. Just the last case is a
    // proper request, and it fails on the redirect to a file, which is why the server counts one.
    for (const HttpRequest& request : {HttpRequest{.url = fileUrl},
                                       {.url = ""},
                                       {.url = "data:,x"},
                                       {.url = Url(), .headers = {{"x", "a\r\nevil: 1"}}},
                                       {.url = Url()}}) {
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.state, HttpState::Error) << request.url;
        EXPECT_EQ(response.body, "");
    }
    EXPECT_EQ(requests, 1);
}

TEST_F(HttpTest, OnlyAGetFollowsRedirects) {
    Serve([](const HttpIncoming& request) {
        if (request.path == "/there") return HttpReply{.body = "arrived"};
        return HttpReply{.status = 307, .headers = {{"Location", "/there"}}, .body = "moved"};
    });
    EXPECT_EQ(Fetch({.url = Url()}).body, "arrived");
    EXPECT_EQ(Fetch({.url = Url(), .followRedirects = false}).status, 307);
    // A 307 asks for the same method and body again, so a POST gets the redirect itself as its
    // answer.
    EXPECT_EQ(Fetch({.method = "POST", .url = Url()}).status, 307);
}

TEST_F(HttpTest, TheTimeOutFollowsTheEngineClockWhileTheBodyArrives) {
    Serve([](const HttpIncoming&) { return NeverEnding(); });
    std::vector<HttpState> heard;
    const HttpCall call =
        HttpClient::Instance().Send({.url = Url(), .timeout = 40, .connectTimeout = 5},
                                    [&](const HttpResponse& r) { heard.push_back(r.state); });
    ASSERT_TRUE(RunUntil([&] { return call.Response().body == "half"; }, 0));

    // 39 seconds stay within the limit of 40, and two more pass it. The connect limit of 5 no
    // longer matters once the connection stands.
    Advance(39, 1);
    EXPECT_THAT(heard, ElementsAre());
    Advance(2, 1);
    // The call has already ended, so aborting must not report a second state.
    call.Abort();
    Step();
    EXPECT_THAT(heard, ElementsAre(HttpState::TimedOut));
}

TEST_F(HttpTest, AConnectionThatIsNeverAcceptedTimesOut) {
    // Once a listener's backlog is full, the system leaves further attempts unanswered.
    const int server = socket(AF_INET, SOCK_STREAM, 0), filler = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system choose, and getsockname writes the choice back into the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    ASSERT_EQ(bind(server, generic, size) | listen(server, 0) | getsockname(server, generic, &size), 0);
    // Takes the one place in the queue, as nothing ever accepts.
    ASSERT_EQ(connect(filler, generic, size), 0);

    const HttpCall call =
        HttpClient::Instance().Send({.url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port)),
                                     .timeout = 1e6,
                                     .connectTimeout = 5});
    EXPECT_TRUE(RunUntil([&] { return call.IsDone(); }, 1));
    EXPECT_EQ(call.Response().state, HttpState::ConnectionTimedOut);
    close(filler);
    close(server);
}

TEST_F(HttpTest, AbortStopsAStreamAndQueuedRequestsTakeItsPlace) {
    Serve([](const HttpIncoming& request) { return request.path == "/slow" ? NeverEnding() : HttpReply(); });
    HttpClient::Instance().options.maxConnectionsPerServer = 1;
    // Declared before it is assigned so that the data callback can abort its own call.
    HttpCall slow;
    slow = HttpClient::Instance().Send({.url = Url("/slow"), .onData = [&](auto&, auto) {
                                            // Fetch has queued its request by now, but the single
                                            // connection is taken, so the server has seen one.
                                            // Aborting frees the place.
                                            EXPECT_EQ(requests, 1);
                                            slow.Abort();
                                        }});

    EXPECT_TRUE(Fetch({.url = Url()}).IsSuccess());
    EXPECT_EQ(slow.Response().state, HttpState::Aborted);
}

TEST_F(HttpTest, AStreamArrivesWholeInBoundedPieces) {
    std::string bytes;
    // Blocks of 4096 bytes differ from their neighbours, so swapped or lost pieces show up.
    for (int i = 0; bytes.size() < (24 << 20); ++i) bytes += std::string(4096, static_cast<char>(i));
    ServeFile(bytes);
    std::string received;

    const HttpResponse response = Fetch({.url = Url(), .onData = [&](const HttpResponse& head, auto piece) {
                                             EXPECT_EQ(head.status, 200);
                                             EXPECT_LE(piece.size(), 1u << 20);
                                             received += piece;
                                         }});

    EXPECT_TRUE(response.IsSuccess());
    // Data handed to onData is not collected in the body as well.
    EXPECT_EQ(response.body, "");
    EXPECT_TRUE(received == bytes);
    // Without onData the 24 MiB body must fit into maxBodySize, and going over is an error.
    EXPECT_EQ(Fetch({.url = Url(), .maxBodySize = 1 << 20}).state, HttpState::Error);
}

TEST_F(HttpTest, ABodyThatBreaksOffIsAnError) {
    Serve([](const HttpIncoming&) { return HttpReply{.body = "half and half", .interruption = {{4}}}; });
    const HttpResponse response = Fetch({.url = Url()});
    EXPECT_EQ(response.state, HttpState::Error);
    // What arrived before the break stays readable.
    EXPECT_EQ(response.body, "half");
}

TEST_F(HttpTest, ServesRangesAndHeads) {
    ServeFile("0123456789");
    // An end past the last byte is cut to it, so 7-10 becomes 7-9, and -3 means the last three
    // bytes. A start past the end gives 416. Reversed and multiple ranges are ignored and get the
    // whole file.
    const struct {
        std::string range;
        int status;
        std::string body, contentRange;
    } cases[] = {{"bytes=2-4", 206, "234", "bytes 2-4/10"}, {"bytes=7-10", 206, "789", "bytes 7-9/10"},
                 {"bytes=8-", 206, "89", "bytes 8-9/10"},   {"bytes=-3", 206, "789", "bytes 7-9/10"},
                 {"bytes=10-10", 416, "", "bytes */10"},    {"bytes=5-2", 200, "0123456789", ""},
                 {"bytes=0-1,4-5", 200, "0123456789", ""}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.range);
        const HttpResponse response = Fetch({.url = Url(), .headers = {{"Range", expected.range}}});
        EXPECT_EQ(response.status, expected.status);
        EXPECT_EQ(response.body, expected.body);
        EXPECT_EQ(response.headers.Find("Content-Range").value_or(""), expected.contentRange);
    }
    EXPECT_EQ(Fetch({.method = "HEAD", .url = Url()}).headers.Find("content-length"), "10");
    EXPECT_EQ(Fetch({.url = Url()}).body, "0123456789");
}

TEST_F(HttpTest, ARequestInFlightEndsSilentlyWithTheEngine) {
    Serve([](const HttpIncoming&) { return NeverEnding(); });
    const HttpCall call = HttpClient::Instance().Send({.url = Url()}, [](auto&) { FAIL(); });
    // Makes sure the request has reached the server before the engine goes down.
    ASSERT_TRUE(RunUntil([&] { return requests == 1; }));
    Restart();
    Step();
    // The handle outlives the engine and reports the call as done, though its callback was never
    // run.
    EXPECT_TRUE(call.IsDone());
}

TEST_F(HttpTest, ALoopbackBackendIsReachableUnlessOverridden) {
    Reachability::Override(NetworkReachability::NotReachable);
    EXPECT_EQ(Reachability::Current("http://127.0.0.1:1"), NetworkReachability::NotReachable);
    // An override lasts no longer than the engine it was set in.
    Restart();
    EXPECT_EQ(Reachability::Current("http://127.0.0.1:1"), NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
}  // namespace brisko

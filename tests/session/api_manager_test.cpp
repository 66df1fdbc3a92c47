/*
 * Follows API requests from the route table through sending, queueing and reply handling to the
 * callback the caller sees. The Requests fixture turns each result into a line of text, which lets
 * a test compare whole outcomes, including their number. Most tests use the shared test server and
 * inject held or failing replies, while one runs its own listener to control the raw headers and
 * body. The server clock kept by the heartbeat is checked at the end, with the device clock moved
 * by hand.
 */
#include "platform/crypto/gzip.h"
#include "platform/crypto/rc4.h"
#include "platform/net/http_listener.h"
#include "platform/net/reachability.h"
#include "proto/account.pb.h"
#include "proto/brisko_api.pb.h"
#include "proto/others.pb.h"
#include "proto/profile.pb.h"
#include "protocol/names.h"
#include "session/api/api_wire.h"
#include "session/api/rc4.h"
#include "tests/session/session_spies.h"
#include "tests/support/session_test.h"

namespace brisko {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(RouteTable, LoadsTheSetThatTheSettingsName) {
    // The name NoSuchSet still yields a table, one of 44 routes, rather than an empty one or an
    // error.
    const std::pair<std::string_view, size_t> sizes[] = {
        {"", 69}, {"PersonasAPIConfig", 46}, {"NoSuchSet", 44}};
    for (const auto& [set, size] : sizes) EXPECT_EQ(APIConfig(set).APIEntries().size(), size) << set;
}

TEST(RouteTable, EveryRouteHasItsMessagesAndOnlyFiveNeedNoLogin) {
    const APIConfig routes("");
    std::vector<std::string_view> open, withoutMessages;
    for (const auto& [request, entry] : routes.APIEntries()) {
        if (entry.ignoreAuth) open.push_back(request);
        // The response type is not stored in the route but derived from the request's name, so a
        // renamed message would show up here.
        if (!NewMessage(request) || !NewMessage(APIWire::ResponseName(request)))
            withoutMessages.push_back(request);
    }
    EXPECT_THAT(open,
                ElementsAre("CGetConfig", "CGetGameList", "CListAnnouncements", "CLogin", "CSendEvents"));
    EXPECT_THAT(withoutMessages, ElementsAre("CGetLeaderboardMeInfo"));
    // Route names are matched with their case, unlike the keys of the JSON view.
    EXPECT_EQ(routes.Find("cheartbeat"), nullptr);
}

TEST(Rc4Text, IsBase64) {
    EXPECT_EQ(RC4::Encrypt("Key", "Plaintext"), "u/MW6NlArwrT");
    EXPECT_EQ(RC4::Decrypt("Key", "u/MW6NlArwrT"), "Plaintext");
    // The input is not valid Base64, so there is no result at all instead of an empty text.
    EXPECT_FALSE(RC4::Decrypt("Key", "?"));
}

class Requests : public SessionTest {
protected:
    // Each callback adds a line to `heard`: "ok", or the code and the message.
    template <class Response>
    void Send(const pb::Message& request) {
        Api().Send<Response>(
            request, [this](const Response&) { heard.push_back("ok"); },
            [this](pb::ErrorCode code, const std::string& message, const Response*) {
                heard.push_back(std::to_string(code) + ' ' + message);
            });
    }

    template <class Response>
    std::string Outcome(const pb::Message& request) {
        heard.clear();
        Send<Response>(request);
        // Even a request that cannot be sent must not call back from inside Send here. The answer
        // comes on a later frame, and then exactly once.
        EXPECT_TRUE(heard.empty());
        RunUntilIdle();
        EXPECT_EQ(heard.size(), 1u);
        return heard.at(0);
    }

    std::vector<std::string> heard;
};

TEST_F(Requests, CarryTheHeadersInOrderAndGzipOnlyAbove1024Bytes) {
    ASSERT_TRUE(LogIn());
    pb::CUpdateProfile update;
    // The message grows by one space at a time. Near 1024 its length prefixes no longer change
    // size, so it stops at exactly 1024 and then 1025, the two sides of the limit.
    for (const size_t size : {1024u, 1025u}) {
        while (update.ByteSizeLong() < size) *update.mutable_profile()->mutable_json() += ' ';
        Outcome<pb::SUpdateProfile>(update);
        const LoggedRequest request = server.Requests("CUpdateProfile").back();
        // The logged body equals the plain encoding in both rounds, so the log keeps it after
        // decryption and unpacking, and only the header tells whether it was compressed.
        EXPECT_EQ(request.body, Encode(update));
        EXPECT_EQ(request.headers.Has("x-gzip"), size > 1024);
    }

    const LoggedRequest request = server.Requests("CUpdateProfile").back();
    std::vector<std::string> names;
    for (const auto& [name, value] : request.headers) {
        if (name.starts_with("x-")) names.push_back(name);
    }
    EXPECT_THAT(names,
                ElementsAre("x-type", "x-method", "x-accept-gzip", "x-platform", "x-client-version-name",
                            "x-client-version-code", "x-device-id", "x-user-group", "x-token", "x-gzip"));
    EXPECT_EQ(request.method, "POST");
    // The request travels as a POST, and the method meant for the route is carried in this header.
    EXPECT_EQ(request.headers.Find("x-method"), "PUT");
    EXPECT_THAT(request.headers.Find("user-agent").value(), HasSubstr("/Google/"));
    // The login comes before there is a token, so it must not send an empty header in its place.
    EXPECT_FALSE(server.Requests("CLogin").at(0).headers.Has("x-token"));
}

TEST_F(Requests, EveryKindOfReplyEndsInItsOwnResult) {
    // Uses the same secret that the settings receive below; with a different one the good bodies
    // would be unreadable too.
    const auto sealed = [](std::string_view bytes) { return crypto::Rc4("secret", bytes); };
    // A negative x-errno such as -3 counts as success, while a missing or unreadable one becomes
    // code 1. An HTTP status of 503 or 307 takes precedence over x-errno and gives code 6 with the
    // status as its message. An unknown code like 9999 is passed on unchanged.
    const std::pair<HttpReply, std::string> cases[] = {
        {{.headers = {{"x-errno", "0"}}}, "ok"},
        {{.headers = {{"x-errno", "-3"}, {"x-gzip", "1"}}}, "ok"},
        {{.headers = {{"x-errno", "0"}, {"x-gzip", "yes"}}, .body = sealed(crypto::Gzip(""))}, "ok"},
        {{}, "1 Unknow"},
        {{.headers = {{"x-errno", "soon"}, {"x-errmsg", "no, not now"}}}, "1 no, not now"},
        {{.headers = {{"x-errno", "9999"}}}, "9999 Unknow"},
        {{.status = 503, .headers = {{"x-errno", "0"}}}, "6 503"},
        {{.status = 307, .headers = {{"Location", "/elsewhere"}}}, "6 307"},
        {{.interruption = HttpReply::Interruption()}, "1 "},
        {{.headers = {{"x-errno", "0"}}, .body = sealed("\xff\xff")}, "1 the body is not a valid SGetConfig"},
        {{.headers = {{"x-errno", "0"}, {"x-gzip", "1"}}, .body = "plain"},
         "1 the body is not a valid SGetConfig"},
    };
    // The counter picks the reply, so each request must reach the listener once and in order. It
    // is atomic because the handler can run on another thread, and the modulo keeps an unexpected
    // extra request inside the table.
    std::atomic<size_t> arrived = 0;
    const HttpListener backend(
        0, [&](const HttpIncoming&) { return cases[arrived++ % std::size(cases)].first; });
    Set("API_Server_URL_Beta", "http://127.0.0.1:" + std::to_string(backend.Port()));
    Set("API_Server_Secret_Beta", "secret");
    const AnalyticsSpy& analytics = AnalyticsSpy::Plug();

    for (const auto& [reply, expected] : cases)
        EXPECT_THAT(Outcome<pb::SGetConfig>(pb::CGetConfig()), testing::StartsWith(expected));
    EXPECT_EQ(arrived, std::size(cases)) << "a request was repeated or redirected";
    // Two exceptions are reported, as many as there are cases whose body cannot be read. Ordinary
    // error codes are not reported.
    EXPECT_THAT(analytics.exceptions, ElementsAre("CGetConfig", "CGetConfig"));
}

TEST_F(Requests, AWrongPairOrAMissingRouteFailsAtOnce) {
    Set("API_Config_Class_Name", "PersonasAPIConfig");
    // The route set contains no CGetBag, yet this mismatch gets code 2 and the next call code 4.
    // Both answers are there without a frame having run, unlike the failures that Outcome waits
    // for.
    Send<pb::SGetBag>(pb::CHeartBeat());
    Send<pb::SGetBag>(pb::CGetBag());
    EXPECT_THAT(heard, ElementsAre("2 request and response type not match",
                                   "4 api mapping dosen't contain the CGetBag"));
}

TEST_F(Requests, ThoseThatCannotLeaveStillGetTheirCallback) {
    EXPECT_EQ(Outcome<pb::SGetBag>(pb::CGetBag()), "16 not login");
    Reachability::Override(NetworkReachability::NotReachable);
    Advance(1.1);
    EXPECT_EQ(Outcome<pb::SGetConfig>(pb::CGetConfig()), "5 no network");

    // An empty address, an empty secret and an address that cannot be parsed each end in code 1.
    for (const auto& [url, secret] :
         {std::pair<std::string, std::string>{"", "secret"}, {server.Url(), ""}, {"::", "secret"}}) {
        Set("API_Server_URL_Beta", url);
        Set("API_Server_Secret_Beta", secret);
        Restart();
        EXPECT_THAT(Outcome<pb::SGetConfig>(pb::CGetConfig()), testing::StartsWith("1 "));
    }
    // None of the failures above may have let a request out.
    EXPECT_EQ(server.Count(), 0u);
}

TEST_F(Requests, AStalledReplyTimesOutOnceAtTheLongerOfTheTwoLimits) {
    server.Inject({.kind = Fault::Hold});
    Send<pb::SGetConfig>(pb::CGetConfig());
    ASSERT_TRUE(RunUntil([&] { return server.Count() == 1; }, 0));
    // The limit lies between 14.5 and 15.5, so nothing may be heard before the second advance.
    Advance(14.5, 0.1);
    EXPECT_TRUE(heard.empty());
    Advance(1, 0.1);
    // The reply now arrives after the timeout was reported. The long advance that follows gives a
    // second callback the chance to show itself.
    server.Release();
    Advance(20, 0.1);
    EXPECT_THAT(heard, ElementsAre("7 http request timeout"));
}

TEST_F(Requests, WaitForALoginInProgressButNotForEver) {
    StartSession();
    server.Inject({.route = "CLogin", .kind = Fault::Hold});
    Account().Login({});
    ASSERT_TRUE(RunUntil([&] { return server.Count() == 1; }, 0));
    Send<pb::SGetBag>(pb::CGetBag());
    // The request waits behind the login without being sent. It is still silent after 890 and
    // gives up by 890 + 20 = 910.
    Step(890);
    EXPECT_TRUE(heard.empty());
    Step(20);
    EXPECT_THAT(heard, ElementsAre("7 timeout wating for login lock"));

    Send<pb::SGetBag>(pb::CGetBag());
    server.Release();
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }, 0));
    EXPECT_EQ(heard[1], "ok");
    // Two were requested but only one reached the server, so the one that timed out was dropped
    // and not sent late.
    EXPECT_EQ(server.Count("CGetBag"), 1u);
}

TEST_F(Requests, OneCallbackRunsPerFrameAndAThrowingOneStopsNothing) {
    expectExceptions = true;
    const AnalyticsSpy& analytics = AnalyticsSpy::Plug();
    // Neither request can leave without a login, so both failures are queued. The first one's
    // callback throws, and the second must still get its turn on the next frame.
    Api().Send<pb::SGetBag>(pb::CGetBag(), {}, [](auto&&...) { throw std::runtime_error("faulty"); });
    Send<pb::SGetBag>(pb::CGetBag());
    Step();
    EXPECT_THAT(analytics.exceptions, ElementsAre("CGetBag"));
    EXPECT_TRUE(heard.empty());
    Step();
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Requests, ALateRefusalOfAnOldTokenLeavesTheNewOneAlone) {
    ASSERT_TRUE(LogIn());
    server.ExpireTokens();
    server.Inject({.route = "CGetBag", .kind = Fault::Hold});
    // Sent with the old token and then held, so its refusal can be delivered after a new token is
    // in place.
    Send<pb::SGetBag>(pb::CGetBag());
    ASSERT_TRUE(RunUntilServerHas("CGetBag"));
    Api().HeartBeat();
    // The heartbeat's refusal starts a relogin. The second CGetProfile proves that this login has
    // gone through before the held reply is released.
    ASSERT_TRUE(RunUntilServerHas("CGetProfile", 2));

    server.Release();
    RunUntilIdle();
    EXPECT_THAT(heard, ElementsAre(testing::StartsWith("16 ")));
    EXPECT_TRUE(Account().HasLogin());
    // One login at the start and one relogin make two. A third would mean the late refusal had
    // discarded the new token.
    EXPECT_EQ(server.Count("CLogin"), 2u);
}

TEST_F(Requests, TheHeartbeatKeepsTheServerClock) {
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(server.Count("CHeartBeat"), 1u);
    // Moving the server 500 seconds ahead makes sure that a clock which was never updated cannot
    // pass by coincidence.
    server.SetTime(clock->UnixMs() + 500'000);
    Step(1, 61);
    ASSERT_TRUE(RunUntil([] { return Api().PendingCount() == 0; }, 0));
    EXPECT_EQ(server.Count("CHeartBeat"), 2u);
    EXPECT_EQ(Api().GetServerTime(), static_cast<uint64_t>(server.Time()));
}

TEST_F(Requests, AHeartbeatWithoutATimeStampLeavesTheServerClockAlone) {
    ASSERT_TRUE(LogIn());
    server.SetTime(clock->UnixMs() + 500'000);
    // A message with no field set encodes to nothing, so this reply succeeds with an empty body
    // and its time reads as zero. That zero must not become the server time.
    server.Inject(
        {.route = "CHeartBeat", .kind = Fault::Error, .value = 0, .body = Encode(pb::SHeartBeat())});
    Api().HeartBeat();
    ASSERT_TRUE(RunUntil([] { return Api().PendingCount() == 0; }, 0));
    ASSERT_EQ(server.Requests("CHeartBeat").back().code, 0);
    EXPECT_EQ(Api().GetServerTime(), static_cast<uint64_t>(server.Time()));
}

TEST_F(Requests, TheServerClockStandsStillWhenTheDevicesDateIsChanged) {
    EXPECT_EQ(Api().GetServerTime(), uint64_t{kStartUnixMs});
    Api().SaveServerTime(5'000);
    // Time that has passed since the save is added only from 0 up to two hours: 7,200,000 ms gives
    // 5,000 + 7,200,000 = 7,205,000. One millisecond more, or a clock set back by one, is taken as
    // a changed date, and the saved time is returned as it stands.
    const std::pair<int64_t, uint64_t> cases[] = {
        {1, 5'001}, {7'200'000, 7'205'000}, {7'200'001, 5'000}, {-1, 5'000}};
    for (const auto& [elapsed, expected] : cases) {
        clock->SetUnixMs(kStartUnixMs + elapsed);
        EXPECT_EQ(Api().GetServerTime(), expected) << elapsed;
    }
}

}  // namespace
}  // namespace brisko

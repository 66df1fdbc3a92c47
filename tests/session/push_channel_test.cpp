/*
 * Drives the push channel against a local Socket.IO server, from connecting with a token to pushed
 * messages and requests sent over the socket. The fixture points the API address at that server
 * and enables the channel, and LogInAs hands over the token that a connection needs. Tests then
 * wait in Connection until both ends agree before they send commands through the server. Message
 * bytes travel RC4-encrypted with the API server secret, which Sealed imitates for the server's
 * side.
 */
#include "framework/settings/configuration_controller.h"
#include "platform/crypto/rc4.h"
#include "proto/account.pb.h"
#include "proto/brisko_api.pb.h"
#include "proto/others.pb.h"
#include "tests/session/session_spies.h"
#include "tests/support/session_test.h"
#include "tests/support/socket_io_server.h"

namespace brisko {
namespace {

using testing::ElementsAre;

class Push : public SessionTest {
protected:
    Push() {
        Set("API_Server_URL_Beta", sockets.Url());
        Set("Socket_IO_Enabled", true);
    }

    // The Socket.IO server has no login route, so the reply is handed over directly.
    void LogInAs(const std::string& token) {
        StartSession();
        pb::SLogin reply;
        reply.set_token(token);
        reply.set_refresh_token("refresh");
        Account().OnLoginSuccess(reply);
    }

    // The query of the newest connection, once there have been `count`.
    Json Connection(size_t count) {
        // Both ends are asked because the server can report a connection before the client has
        // noticed it. The count must match exactly, so one reconnect too many fails here as well.
        EXPECT_TRUE(RunUntil(
            [&] { return sockets.Reports("connected").size() == count && Api().WebsocketConnted(); }, 0));
        return sockets.Reports("connected").at(count - 1);
    }

    // RC4 is its own inverse, so the same key and the same operation open what is sealed here.
    static Json Sealed(std::string_view bytes) {
        return SocketIoServer::Bytes(
            crypto::Rc4(ConfigurationController::Instance().APIServerSecret(), bytes));
    }

    SocketIoServer sockets;
};

TEST_F(Push, FollowsTheTokenAndComesBackAfterAKick) {
    const AnalyticsSpy& analytics = AnalyticsSpy::Plug();
    const int& connects = CountEvents<SocketIOConnected>();
    LogInAs("never used");
    // One step with the first token must not yet open a connection. Otherwise Connection(1) would
    // show "never used" instead of the token that replaced it.
    Step();
    // The characters +, /, = and & have a meaning in a query string, so the token arrives intact
    // only if it is escaped.
    LogInAs("first+/=&token");
    const Json query = Connection(1);
    EXPECT_EQ(query["x-token"], "first+/=&token");
    EXPECT_EQ(query["x-encrypted"], "true");

    LogInAs("second");
    // No step runs in between, so the new token must drop the old connection at once.
    EXPECT_FALSE(Api().WebsocketConnted());
    EXPECT_EQ(Connection(2)["x-token"], "second");
    sockets.Command("kick");
    Connection(3);

    EXPECT_EQ(connects, 3);
    EXPECT_THAT(analytics.events, ElementsAre(39, 40, 39, 40, 39));
    // Neither the token nor the name of its query parameter may end up in the log.
    EXPECT_FALSE(Logged("first+") || Logged("x-token"));
}

TEST_F(Push, TriesEveryTenSecondsAndOnlyWhenEnabledAndLoggedIn) {
    Set("API_Server_URL_Beta", server.Url());  // It has no push channel.
    for (const auto& [enabled, loggedIn] : {std::pair(false, true), {true, false}, {true, true}}) {
        Set("Socket_IO_Enabled", enabled);
        Restart();
        // Restart alone would keep the stored login, and the case without a login would then start
        // logged in.
        Account().Clear();
        // Subscribed anew in each round, so that every case counts from zero.
        const int& errors = CountEvents<SocketIOError>();
        if (loggedIn) {
            ASSERT_TRUE(LogIn());
        }
        // Becomes 1 for the last pair only. For the other two the expected number of errors is 0
        // throughout.
        const int expected = enabled && loggedIn;
        ASSERT_TRUE(RunUntil([&] { return errors == expected; }, 0));
        // Half-second steps pass the ten-second mark once, which brings exactly one more attempt.
        Advance(10.5, 0.5);
        ASSERT_TRUE(RunUntil([&] { return errors == 2 * expected; }, 0));
        // A heartbeat must not start an attempt of its own between two regular ones.
        Api().HeartBeat();
        RunUntilIdle();
        EXPECT_EQ(errors, 2 * expected);
    }
}

TEST_F(Push, DeliversToTheLatestHandlerAndDropsWhatItCannotUse) {
    std::vector<uint64_t> pushed;
    Api().OnPush<pb::SHeartBeat>([](const auto&) { ADD_FAILURE() << "replaced"; });
    // Replaces the handler above, which fails the test if it is ever called.
    Api().OnPush<pb::SHeartBeat>([&](const pb::SHeartBeat& beat) { pushed.push_back(beat.timestamp()); });
    LogInAs("token");
    Connection(1);

    pb::SHeartBeat beat;
    beat.set_timestamp(42);
    // Only two of these six events reach the handler, one as a beat with the default timestamp 0
    // and the last with 42. The good event comes last, so waiting for it also shows that the bad
    // ones before it did not stop the delivery.
    for (const Json& event :
         {Json{"/push"}, Json{"/push", "SLogin", Sealed("")}, Json{"/push", "SHeartBeat", Sealed("\xff")},
          Json{"/debug", 1}, Json::array({"/push", "SHeartBeat"}),
          Json{"/push", "SHeartBeat", Sealed(Encode(beat))}})
        sockets.Command("emit", event);
    ASSERT_TRUE(RunUntil([&] { return pushed.size() == 2; }));
    EXPECT_THAT(pushed, ElementsAre(0, 42));
    EXPECT_TRUE(Logged("websocket push SLogin no callbacks"));
    // Still the first connection, so none of the bad events broke it.
    EXPECT_EQ(sockets.Reports("connected").size(), 1u);
}

TEST_F(Push, CarriesTheRequestsOfASocketRoute) {
    // The wss scheme is what sends this request over the socket instead of as an HTTP call.
    static constexpr APIRoute kRoutes[] = {{"CGetBag", {.scheme = "wss"}}};
    Set("API_Config_Class_Name", "PersonasAPIConfig");
    Api().Routes().Load(kRoutes);
    LogInAs("token");
    Connection(1);

    // Pairs an acknowledgement with the code the caller must get. An error code may come as text,
    // as in "182". A payload flagged as compressed that does not unpack and an empty
    // acknowledgement both give 1, and null stands for no answer at all, which gives 7.
    const std::pair<Json, int> cases[] = {{{0, "", Sealed(""), false}, 0},
                                          {{"182", "poor"}, 182},
                                          {{0, "", Sealed("not gzip"), true}, 1},
                                          {Json::array(), 1},
                                          {nullptr, 7},
                                          {{17, "gone"}, 17}};
    std::vector<int> codes;
    for (const auto& [acknowledgement, code] : cases) {
        const size_t count = codes.size() + 1;
        Api().Send<pb::SGetBag>(
            pb::CGetBag(), [&](const auto&) { codes.push_back(0); },
            [&](int error, auto&&...) { codes.push_back(error); });
        // The server must have the request before it can acknowledge the latest one.
        ASSERT_TRUE(RunUntil([&] { return sockets.Reports("event").size() == count; }, 0));
        // Without an acknowledgement, 16 seconds pass in steps of one second, enough for the
        // request to time out.
        acknowledgement.is_null() ? Advance(16, 1) : sockets.Command("acknowledgeLast", acknowledgement);
        ASSERT_TRUE(RunUntil([&] { return codes.size() >= count; }, 0));
        EXPECT_EQ(codes.back(), code);
    }
    // Each request has ended exactly once, including the one that timed out.
    EXPECT_EQ(codes.size(), std::size(cases));
    // An empty message encodes to no bytes, so the request carries its name, a sealed empty
    // payload and an unset flag.
    EXPECT_EQ(sockets.Reports("event").at(0), Json({"CGetBag", Sealed(""), false}));
    EXPECT_EQ(Account().loginStatus(), LoginStatus::LOGOUT);
}

}  // namespace
}  // namespace brisko

/*
 * Checks that the server can misbehave on demand: lose a request or its reply, answer with a
 * chosen status or code, delay an answer, or be stopped and started again. Comparing the player's
 * coins before and after tells whether a struck request was carried out.
 */
#include "tests/localserver/api_test.h"

namespace brisko {
namespace {

using FaultsTest = ApiTest;

TEST_F(FaultsTest, EachKindStrikesTheNthRequestBeforeOrAfterItIsCarriedOut) {
    LogIn();
    const auto spend = Make<pb::CUseBriskoCoin>(R"({"Count":1})");
    const struct {
        Fault::Kind kind;
        int value, status;
        std::optional<std::string> code;
        // Each round sends three spends of one coin: one passes through skip, the second is
        // struck, the third is normal. A loss of 2 means the struck one was not carried out; a
        // lost reply gives 3, since the coin was already taken.
        uint32_t spent;
    } cases[] = {{Fault::DropRequest, 0, 0, {}, 2},
                 {Fault::DropReply, 0, 0, {}, 3},
                 {Fault::Status, 503, 503, {}, 2},
                 {Fault::Error, 18, 200, "18", 2}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.kind);
        const uint32_t before = server.GetPlayer().coins;
        server.Inject({.route = "CUseBriskoCoin", .kind = expected.kind, .value = expected.value, .skip = 1});
        EXPECT_EQ(Code(spend), 0);
        // A request to another route in between must not use up the skip.
        EXPECT_EQ(Code(pb::CGetBag()), 0);
        const HttpResponse struck = Fetch(ToHttp(spend));
        EXPECT_EQ(struck.status, expected.status);
        EXPECT_EQ(struck.headers.Find("x-errno"), expected.code);
        EXPECT_EQ(Code(spend), 0);
        EXPECT_EQ(before - server.GetPlayer().coins, expected.spent);
    }
    // Four rounds of three spends: the dropped requests are recorded as received too.
    EXPECT_EQ(Received<pb::CUseBriskoCoin>().size(), 12u);
}

TEST_F(FaultsTest, ADelayedAnswerWaitsForTheClockAndHoldsUpNoOther) {
    // No route is named, so the next request of whatever kind is hit, and only that one: the login
    // below is answered at once. The 30,000 ms pass on the test's clock, not in real time.
    server.Inject({.kind = Fault::Delay, .value = 30'000});
    const HttpCall delayed = HttpClient::Instance().Send(ToHttp(pb::CGetGameList()));
    ASSERT_TRUE(RunUntilServerHas("CGetGameList"));
    LogIn();
    EXPECT_FALSE(delayed.IsDone());

    clock->Advance(30);
    ASSERT_TRUE(RunUntil([&] { return delayed.IsDone(); }));
    EXPECT_TRUE(delayed.Response().IsSuccess());
}

TEST_F(FaultsTest, AStoppedServerComesBackOnItsPort) {
    LogIn();
    server.Stop();
    EXPECT_EQ(Fetch(ToHttp(pb::CGetBag())).state, HttpState::Error);
    server.Start();
    EXPECT_EQ(Code(pb::CGetBag()), 0);
}

}  // namespace
}  // namespace brisko

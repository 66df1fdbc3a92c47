/*
 * Checks that the sign-in panel and its badge follow the server's gift table and the dates it has
 * stored. The tests change the fake server or the module directly, let the pending requests
 * finish, and then read the nodes or the badge's count. Server edits reach the client only through
 * a request, so the order is edit, request, run until idle, check.
 */
#include "gamecentre/badges/red_point_system.h"
#include "tests/gamecentre/task_tab_test.h"

namespace brisko {
namespace {

using namespace testing;
using SignIn = TaskTabTest;

// Builds the sign-in table as JSON text with one gift row for each threshold. The threshold serves
// as both the row's id and its signInDays, so {1, 5} gives gift_1 after one day and gift_5 after
// five.
std::string GiftTable(const std::vector<int>& thresholds) {
    Json rows = Json::array();
    for (const int days : thresholds) {
        rows.push_back({{"id", days},
                        {"month", 0},
                        {"signInGiftId", fmt::format("gift_{}", days)},
                        {"type", 1},
                        {"quantity", 10},
                        {"spinCoin", 1},
                        {"signInDays", days}});
    }
    return JsonText(Json{{"signinmonth", rows},
                         {"signinmakeupprice", Json::array({{{"makeupTime", 1}, {"price", 20}}})}});
}

// The bar has a segment for each box after the first, however many the server sends.
TEST_F(SignIn, TheBarAndTheBoxesFollowTheGiftsThatTheServerSends) {
    struct Case {
        std::vector<int> thresholds;
        int signedDays;
        float bar;
        int boxes;
    };
    // In the first case five boxes make four segments of 0.25. Eight days lie halfway from 5 to
    // 11, so the bar is at (1 + 3/6) / 4 = 0.375. With seven thresholds only five boxes show, and
    // three days fill two of the four segments: 0.5. A single box leaves no segment, hence 0.
    const Case cases[] = {
        {{1, 5, 11, 18, 28}, 8, 0.375f, 5},
        {{1, 5, 11, 18, 28}, 28, 1, 5},
        {{1, 5, 11, 18, 28}, 0, 0, 5},
        {{3}, 2, 0, 1},
        {{}, 4, 0, 0},
        {{1, 2, 3, 4, 5, 6, 7}, 3, 0.5f, 5},
    };
    StartModules();
    OpenTaskTab();
    // The panel stays open across the cases, so the boxes must also shrink from five to one to
    // none and grow back to five.
    for (const Case& test : cases) {
        SCOPED_TRACE(JsonText(Json(test.thresholds)));
        server.SetConfig("config_sign", GiftTable(test.thresholds));
        server.EditPlayer([&](Player& player) {
            player.signIn.dates.clear();
            // The first days of this month.
            for (int day = 1; day <= test.signedDays; ++day) player.signIn.dates.push_back(20260600 + day);
        });
        SignInModule::Instance().RequestDatas();
        RunUntilIdle();
        const Node panel = InContent("SignGroup/UISignInBig");
        EXPECT_FLOAT_EQ(Slider(panel.Find("UISignInPrize/SliderPrize")).Value(), test.bar);
        int shown = 0;
        // Counts the boxes that are switched on, because a hidden box is still a child here.
        for (const Node& box : panel.Find("UISignInPrize/Boxes").NamedChildren()) shown += box.IsActiveSelf();
        EXPECT_EQ(shown, test.boxes);
    }
}

// A sign-in that the panel was not told of shows on its boxes once they are seen again.
TEST_F(SignIn, ABoxLooksAgainAtItsStateWhenItComesBackIntoView) {
    server.SetConfig("config_sign", GiftTable({1, 5}));
    StartModules();
    OpenTaskTab();
    const Node boxes = InContent("SignGroup/UISignInBig/UISignInPrize/Boxes");
    const auto claimable = [&](int box) {
        return boxes.NamedChildren().at(box).Find("TextBox_Claim").IsActiveSelf();
    };
    ASSERT_FALSE(claimable(0));

    SignInModule::Instance().OnSign(ServerToday(), {});
    RunUntilIdle();
    ASSERT_EQ(SignInModule::Instance().GetTotalSignedDays(), 1U);
    // Switching the parent off and on is what makes the boxes look again. The Settle between the
    // two lets the hidden state take effect first. One signed day then reaches the threshold of 1
    // but not that of 5.
    boxes.SetActive(false);
    Settle();
    boxes.SetActive(true);
    Settle();
    EXPECT_TRUE(claimable(0));
    EXPECT_FALSE(claimable(1));
}

TEST_F(SignIn, TheBadgeCountsTodayAndTheBoxesToOpenAndIsRecountedOnANewDay) {
    StartModules();
    const auto badge = [] {
        return RedPointSystem::Instance().GetRedPointNode(RedPointConst::SignIn)->PointNum();
    };
    Advance(1, 0.5);
    EXPECT_EQ(badge(), 1) << "today is still to sign";
    // Signing today takes its 1 off the badge while the first box adds 1, so the total stays at 1
    // for a different reason.
    server.EditPlayer([](Player& player) { player.signIn.dates = {20260617}; });
    SignInModule::Instance().RequestDatas();
    RunUntilIdle();
    EXPECT_EQ(badge(), 1) << "the first box can be opened";

    // Moving the clock is not enough: the bag request brings the server's new time to the client.
    // The unopened box still counts, and the unsigned new day makes 2.
    clock->SetUnixMs(kStartUnixMs + kDayMs);
    WalletModule::Instance().RequestSynchBag();
    RunUntilIdle();
    Advance(1, 0.5);
    EXPECT_EQ(badge(), 2) << "a new day to sign";
}

}  // namespace
}  // namespace brisko

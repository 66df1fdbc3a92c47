// A hosted game asks for a rewarded ad in the whole app: the player watches it to the end, the game hears
// of the reward, and what the ad earned reaches attribution and analytics.
#include "gamehost/web/h5_manager.h"
#include "gamehost/web/hybird.h"
#include "platform/services/attribution_stand_in.h"
#include "platform/services/firebase_stand_in.h"
#include "platform/services/placeholder_ad.h"
#include "platform/ui/screen.h"
#include "platform/web/web_view.h"
#include "plugins/ads/ads_manager.h"
#include "plugins/sdk.h"
#include "tests/support/app_test.h"
#include "tests/support/json_matchers.h"

namespace brisko {
namespace {

using namespace testing;

class RewardedAdStory : public AppTest {
protected:
    // Where the page has drawn the button of that command.
    void TapCommand(const std::string& command) {
        const Json place = Js(fmt::format(
            R"((button => (button.scrollIntoView({{block: 'center'}}), (({{x, y, width, height}}) =>
                 [(x + width / 2) / innerWidth, (y + height / 2) / innerHeight])(button.getBoundingClientRect())))
               ([...document.querySelectorAll('.buttons button')].find(b => b.textContent === '{}')))",
            command));
        ASSERT_TRUE(place.is_array()) << command;
        const Vec2 canvas = Screen::CanvasSize();
        ClickAt({place[0].get<float>() * canvas.x, (1 - place[1].get<float>()) * canvas.y});
    }

    static Node Ad(std::string_view part = {}) {
        const Node ad = Engine::Current().Root().Find(PlaceholderAd::kNodeName);
        return part.empty() || !ad ? ad : ad.FindDeep(part);
    }
};

TEST_F(RewardedAdStory, TheGameHearsOfTheRewardAndTheRevenueReachesAttributionAndAnalytics) {
    server.SetConfig("config_default_game", R"({"firstopengame": [{"scheme": "console"}]})");
    StartApp();
    Agree();
    ASSERT_TRUE(RunUntil([] { return Hybird::H5() && Hybird::H5()->H5PageLoadFinished(); }));
    ASSERT_TRUE(RunUntil(
        [] {
            auto* ads = Adaptix::SDK::GetInstance().m_AdsManager;
            return ads && ads->IsRewardReady();
        },
        kFrame));

    TapCommand("playreward");
    ASSERT_TRUE(RunUntil([] { return !!Ad(); }));
    Advance(PlaceholderAd::kSeconds + 0.1, 0.1);
    Screenshot("rewarded_ad_over_a_game");
    Click(Ad("Finish"));
    ASSERT_TRUE(RunUntilJs("received.some(call => call.startsWith('callbackPlayReward'))"));
    EXPECT_EQ(Js("received.find(call => call.startsWith('callbackPlayReward'))"),
              R"(callbackPlayReward({"result":true,"placement":"console"}))");
    EXPECT_FALSE(Ad());

    // The revenue is passed on from the main thread, a little later.
    const auto& attribution = StandInOf<AttributionStandIn>();
    ASSERT_TRUE(RunUntil([&] { return !attribution.Calls("TrackAdRevenue").empty(); }, kFrame));
    EXPECT_THAT(
        attribution.Calls("TrackAdRevenue"),
        IsJson(R"([["applovin_max_sdk", 0.02, "USD", 1, "Placeholder", "rewarded-unit", "console"]])"));
    // Enough to pass the first milestone, which attribution hears of by its token.
    EXPECT_THAT(attribution.Calls("TrackEvent"),
                Contains(IsJson(R"(["total1", [["fb_content_type", "ad_revenue"],
        ["fb_content_id", "taichi_3.0"], ["_valueToSum", "0.02"], ["fb_currency", "USD"]]])")));
    std::vector<std::string> analytics;
    for (const Json& call : StandInOf<FirebaseStandIn>().Calls("LogEvent")) analytics.push_back(call[0]);
    EXPECT_THAT(analytics, IsSupersetOf({"Total_Ads_Revenue_001", "ad_impression"}));
}

}  // namespace
}  // namespace brisko

/*
 * Checks when ads may be shown, what each attempt reports, and how buttons that offer ads are
 * counted as seen. Most tests provoke shows or refusals through AdLogicManager and then read
 * Funnel, which turns the queued analytics events into short strings in the order they were
 * queued. Several reports come only after a delay, so the tests advance time before they look. The
 * last part covers how the reward ad tables are replaced when a new configuration is read.
 */
#include "platform/ui/controls.h"
#include "plugins/placement/ad_logic_manager.h"
#include "plugins/placement/ad_placement_monitor.h"
#include "plugins/placement/ad_tables.h"
#include "plugins/placement/reward_ad_config_manager.h"
#include "plugins/placement/reward_watch_count.h"
#include "session/storage/storage_common.h"
#include "tests/support/json_matchers.h"
#include "tests/support/plugins_test.h"
#include "tests/support/window_test.h"

namespace brisko {
namespace {

using namespace testing;
using Adaptix::AD_Type;

class PlacementTest : public PluginsTest {
protected:
    PlacementTest() { StartPlugins(); }

    static AdLogicManager& Logic() { return AdLogicManager::Instance(); }

    // Registering again for the same type and reason replaces the earlier delegate, so a call with
    // `forbidden` false lifts a ban that an earlier call set up.
    static void Forbid(AD_Type type, int reason, bool forbidden = true) {
        Logic().RegisterFailDelegate(type, static_cast<AdLogicManager::Reason>(reason),
                                     [=](const auto&) { return forbidden; });
    }

    // The queued ad events, each as "<type>:<placement>:<reason>".
    static std::vector<std::string> Funnel() {
        std::vector<std::string> events;
        for (const auto& event : QueuedEvents()) {
            // The queue also carries events of other kinds, which would spoil the exact
            // comparisons in the tests.
            if (!event.has_common_monetization_ad_event()) continue;
            const auto& ad = event.common_monetization_ad_event();
            events.push_back(
                fmt::format("{}:{}:{}", int{ad.monetization_event_type()}, ad.placement(), int{ad.reason()}));
        }
        return events;
    }

    // The callback writes into this fixture's `answers`, adding "+" for a true result and "-" for
    // a false one, so one string shows who was answered, how, and in what order.
    AdLogicManager::ShowCallback Answer(std::string name) {
        return [=, this](bool result, const std::string&) { answers += name + (result ? "+" : "-"); };
    }

    std::string answers;
};

// An interstitial is shown and closed, then two rewarded requests overlap. The reward goes to the
// later caller: "a" is told false and "b" true, so the answers read "i+a-b+".
TEST_F(PlacementTest, ShowsReportTheirFunnelAndEachAnswersItsOwnCaller) {
    LetAdsLoad();
    EXPECT_TRUE(Logic().TryShowInterstitialInternal("i", Answer("i")));
    Mediation().CloseAd();
    Step(2);
    // Reading the flag clears it: the first call after the interstitial returns true, the next one
    // false.
    EXPECT_TRUE(Logic().specialOrder());
    EXPECT_FALSE(Logic().specialOrder());

    Logic().TryShowRewardedVideoInternal("a", Answer("a"));
    Mediation().Load(AdFormat::Rewarded, "rewarded-unit");
    Step();
    Logic().TryShowRewardedVideoInternal("b", Answer("b"));
    // The reward is signalled before the ad is hidden, and the steps that follow let both signals
    // be handled.
    Mediation().On(AdFormat::Rewarded).rewardEarned("rewarded-unit");
    Mediation().On(AdFormat::Rewarded).hidden("rewarded-unit");
    Step(2);
    EXPECT_FALSE(Logic().TryShowOfferWallInternal("w", "MAX", 0, {}, {}));

    EXPECT_EQ(answers, "i+a-b+");
    EXPECT_THAT(Funnel(), ElementsAre("5:i:0", "11:i:0", "2:a:0", "2:b:0", "21:a:0", "4:b:0", "19:w:0"));
    // Two rewarded requests were made but one reward was earned, so the count is 1.
    EXPECT_EQ(Block<StorageCommon>().AdRewardWatchedCount(), 1);
}

TEST_F(PlacementTest, TheFirstForbiddingReasonIsReportedOnceItsDebounceIsOver) {
    // A null delegate is registered on purpose; the checks below must cope with it and still find
    // the real reasons.
    Logic().RegisterFailDelegate(AD_Type::RewardVideo, {}, nullptr);
    // In both pairs the reason reported is the one registered second: 3 for "r" and 8 for "i". So
    // neither the earliest registration nor the smallest number decides.
    for (const int reason : {9, 3}) Forbid(AD_Type::RewardVideo, reason);
    for (const int reason : {1, 8}) Forbid(AD_Type::Interstitial, reason);
    Forbid(AD_Type::Banner, 12);
    // Both calls run, since `||` goes on while the result is false. They give a single "3:r:3" at
    // the end, which shows the debounce merging repeats.
    EXPECT_FALSE(Logic().ShouldShowRV("r", true) || Logic().ShouldShowRV("r", true));
    // The refused rewarded show adds no event of its own, so "quiet" is missing from every list
    // below, whereas the refused interstitial does report "6:i:8".
    EXPECT_FALSE(Logic().TryShowRewardedVideoInternal("quiet", {}) ||
                 Logic().TryShowInterstitialInternal("i", {}));
    EXPECT_FALSE(Logic().TryShowBannerInternal("b"));
    EXPECT_TRUE(Logic().TryShowMrecrInternal("m"));
    // With reason 3 lifted, 9 is what still forbids the ad. It is reported at once, while 8 and 3
    // have to wait out their debounce.
    Forbid(AD_Type::RewardVideo, 3, false);
    Logic().ShouldShowRV("now", true);

    EXPECT_THAT(Funnel(), ElementsAre("3:now:9"));
    Advance(5, 0.05);
    EXPECT_THAT(Funnel(), ElementsAre("3:now:9", "6:i:8"));
    Advance(0.3);
    EXPECT_THAT(Funnel(), ElementsAre("3:now:9", "6:i:8", "3:r:3"));
    EXPECT_TRUE(Logged("激励 缺少"));
}

TEST_F(PlacementTest, AnAdTypeOutOfRangeIsRefused) {
    for (const int type : {-1, 0, 3, 7, 99}) Forbid(static_cast<AD_Type>(type), 1);
    EXPECT_TRUE(Logged("还没支持这种类型"));
    // Had one of the odd values been filed under a supported type, that type would now be
    // forbidden and one of these checks would return false.
    EXPECT_TRUE(Logic().ShouldShowRV("r", true) && Logic().ShouldShowInterstitial("i", true));
}

TEST_F(PlacementTest, TheInterstitialIsPreloadedOnceThePlayerCountsAsUnpaid) {
    Forbid(AD_Type::Interstitial, 2);
    LetAdsLoad();
    // Drops the loads made by LetAdsLoad, so that the checks below see only those made from here
    // on.
    Mediation().ForgetCalls();
    Advance(5, 0.1);
    EXPECT_THAT(Mediation().Calls("Load"), IsEmpty());
    Forbid(AD_Type::Interstitial, 2, false);
    Advance(10, 0.1);
    // Exactly one load is expected, although time moves on well after the ban is lifted.
    EXPECT_THAT(Mediation().Calls("Load"), IsJson(R"([[1, "interstitial-unit"]])"));
}

// With 21 views the first day reaches stages 1 and 2; with 15 the next reaches stage 1 again. So
// stage 1 lies at 15 or below and stage 2 somewhere from 16 to 21.
TEST_F(PlacementTest, EachMilestoneIsReportedOnceADay) {
    for (const int watched : {21, 15}) {
        for (int i = 0; i < watched; ++i) AddRewardWatchCount();
        EXPECT_EQ(Block<StorageCommon>().AdRewardWatchedCount(), watched);
        // Thirteen hours after the start is already another day for the counter: the second round
        // ends at 15, not at 36.
        clock->SetUnixMs(kStartUnixMs + 13 * 3600 * 1000);
    }
    EXPECT_THAT(
        Facebook().Calls("LogAppEvent"),
        IsJson(
            R"([["RV_DIDREWARD_STAGE_1", null, {}], ["RV_DIDREWARD_STAGE_2", null, {}], ["RV_DIDREWARD_STAGE_1", null, {}]])"));
}

class MonitorTest : public PlacementTest, public WindowTest {
protected:
    Button NewButton() { return Show("PillButton { x: 100; y: 100 }"); }
    // The number is cumulative, as reading the queue doesn't empty it, so callers compare it with
    // a running total.
    size_t Exposures() {
        Advance(0.3);
        return Funnel().size();
    }
};

TEST_F(MonitorTest, AButtonCountsEachTimeItComesIntoView) {
    const Button button = NewButton();
    bool wanted = true;
    AdRewardedVideoPlacementMonitor::Bind(button, "r", [&] { return wanted; });
    // The button already has a monitor, so this second binding is ignored; the events checked at
    // the end all carry "r".
    AdRewardedVideoPlacementMonitor::Bind(button, "twice");
    EXPECT_EQ(Exposures(), 0u);
    // Until the monitor has a UI camera nothing counts as seen, hence the 0 above and the first
    // exposure only after this call.
    AdRewardedVideoPlacementMonitor::BindUICamera(Show("Item { anchors.fill: parent }"));

    size_t expected = 1;
    EXPECT_EQ(Exposures(), expected);
    // Five ways to make the button ineligible: its own check, activity, interactability, position
    // and a forbidden ad type. Turning each off adds nothing and turning it on again adds one, so
    // 1 + 5 gives the total of 6.
    const std::function<void(bool)> switches[] = {[&](bool on) { wanted = on; },
                                                  [&](bool on) { button.SetActive(on); },
                                                  [&](bool on) { button.SetInteractable(on); },
                                                  [&](bool on) {
                                                      button.SetTopLeft({on ? 100.f : 800.f, 100});
                                                  },
                                                  [](bool on) { Forbid(AD_Type::RewardVideo, 1, !on); }};
    for (const auto& turn : switches) {
        turn(false);
        EXPECT_EQ(Exposures(), expected);
        turn(true);
        EXPECT_EQ(Exposures(), ++expected);
    }
    EXPECT_THAT(Funnel(), Each("1:r:0"));
    EXPECT_EQ(Logic().ValidShouleTotalCnt, 6);
}

TEST_F(MonitorTest, MonitorsMayComeGoAndThrowDuringTheWalk) {
    expectExceptions = true;
    const Button first = NewButton(), doomed = NewButton(), newcomer = NewButton();
    // While the monitors are being walked, this check destroys its own button and one still to
    // come, binds a new one and then throws. The walk must survive all of it.
    AdOfferWallPlacementMonitor::Bind(first, "first", [&]() -> bool {
        first.DestroyNow();
        doomed.DestroyNow();
        AdOfferWallPlacementMonitor::Bind(newcomer, "newcomer");
        throw std::runtime_error("a faulty check");
    });
    AdOfferWallPlacementMonitor::Bind(doomed, "doomed");
    AdOfferWallPlacementMonitor::Bind(NewButton(), "last");
    Advance(0.5);
    // The two destroyed buttons report nothing, and the one bound during the walk comes after
    // "last", which was there before it.
    EXPECT_THAT(Funnel(), ElementsAre("17:last:0", "17:newcomer:0"));
}

using AdTablesTest = EngineTest;

TEST_F(AdTablesTest, ATableReplacesEverySheetOrNone) {
    auto& table = Corvane::Config::RewardAd::RewardAdConfigManager::Instance();
    table.InitConfig(R"({"country": [{"Id": 1, "Code": "NZ"}]})");
    EXPECT_EQ(table.CountryList.value().at(0).Code, "NZ");
    // A null sheet counts as absent and an unknown key is ignored. The country sheet from the
    // first text isn't carried over.
    table.InitConfig(
        R"({"configrewardadpay": [{"Id": 2, "LimitPerDayCoeffect": [3, 4]}], "bonus": null, "other": 1})");
    // An empty text is no new configuration: the tables read just before stay as they are.
    table.InitConfig("");
    for (const char* text : {"{", R"({"common": [], "bonus": 5})"})
        EXPECT_THROW(table.InitConfig(text), JsonMismatch);
    // The second bad text has a readable "common" sheet ahead of the faulty "bonus" one, yet
    // CommonList stays empty, so nothing is taken over until the whole text has been read.
    EXPECT_FALSE(table.CountryList || table.BonusList || table.CommonList);
    EXPECT_THAT(table.ConfigRewardAdPayList.value().at(0).LimitPerDayCoeffect, ElementsAre(3, 4));

    const auto boosts =
        ParseJsonAs<std::vector<Corvane::Config::BoostConfig>>(R"([{"Index": -1}, {"Index": 0}])").value();
    // Index -1 becomes the largest 32-bit integer, which places such an entry after all others in
    // ascending order.
    EXPECT_EQ(boosts[0].Order(), 2147483647);
    EXPECT_EQ(boosts[1].Order(), 0);
}

}  // namespace
}  // namespace brisko

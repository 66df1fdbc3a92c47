/*
 * Tests the ads facade with a scripted mediation and recorded tracker calls: from loading and
 * ranking units, through showing an ad, to the caller's answer and the revenue reports. A typical
 * test starts the plugins, lets time pass until ads have loaded, plays one and then fires the
 * mediation's events by hand. Answers to rewarded ads are queued and arrive on a later engine
 * step, so a test must step the engine before it reads them. The later fixtures check the stored
 * weight tables and the placeholder ad drawn in the game's window.
 */
#include "framework/audio/audio_manager.h"
#include "framework/util/utils.h"
#include "platform/engine/port.h"
#include "platform/net/reachability.h"
#include "platform/services/android_class.h"
#include "platform/services/placeholder_ad.h"
#include "platform/storage/preferences.h"
#include "platform/text/url.h"
#include "platform/ui/screen.h"
#include "platform/web/web_view.h"
#include "plugins/ads/ad_config.h"
#include "plugins/ads/ads_event_dispatcher.h"
#include "tests/support/json_matchers.h"
#include "tests/support/plugins_test.h"
#include "tests/support/window_test.h"

namespace brisko::Adaptix {
namespace {

using namespace testing;

class AdsTest : public PluginsTest {
protected:
    void StartWithAds(std::optional<Fill> fill = Fill::Scripted) {
        StartPlugins(fill);
        LetAdsLoad();
    }

    // The answer shows in `answers` as "<placement>+" or "<placement>-".
    void Play(const std::string& placement) {
        // Copies the placement, because the answer comes when the caller's string may be gone.
        Ads().PlayReward([=, this](bool rewarded) { answers += placement + (rewarded ? "+" : "-"); },
                         placement);
    }

    // Another rewarded ad, with no time passing.
    void LoadAnother() {
        // The ad on show has used up the loaded one, so a second Play needs this first.
        Mediation().Load(AdFormat::Rewarded, "rewarded-unit");
        engine->Step();
    }

    static void Report(AdsUnitDefine unit, SDKError error = {}) {
        Sdk().m_AdsDispather->ProcessAdsLoaded(MakeAdsUnit(std::move(unit)), &error);
    }

    std::string answers;
};

TEST_F(AdsTest, ARewardedAdAnswersItsCallerAndItsRevenueReachesBothTrackers) {
    StartPlugins();
    // Nothing is loaded yet, and this request is dropped without an answer: answers is still empty
    // further down.
    Play("early");
    LetAdsLoad();
    ASSERT_TRUE(Ads().IsRewardReady());
    Play("a");
    EXPECT_FALSE(Ads().IsRewardReady());
    Mediation().ClickAd();
    Mediation().FinishAd();
    EXPECT_EQ(answers, "");
    LetAdsLoad();
    EXPECT_EQ(answers, "a+");
    EXPECT_THAT(Attributor().Calls("TrackAdRevenue"),
                IsJson(R"([["applovin_max_sdk", 0.02, "USD", 1, "Placeholder", "rewarded-unit", "a"]])"));
    EXPECT_THAT(
        Firebase().Calls("LogEvent").back(),
        IsJson(
            R"(["ad_impression", {"ad_platform": "AppLovin", "ad_source": "Placeholder", "ad_unit_name": "rewarded-unit",
                                             "ad_format": "REWARDED", "value": 0.02, "currency": "USD"}])"));
    EXPECT_THAT(
        Facebook().Calls("LogAppEvent"),
        IsJson(
            R"([["AdImpression", 1.0, {"ad_type": "Rewarded"}], ["AdImpression", 1.0, {"ad_type": "Rewarded"}],
                           ["AdClick", 1.0, {"ad_type": "Rewarded"}]])"));

    // A reward that comes after its ad has gone is nobody's.
    Mediation().On(AdFormat::Rewarded).rewardEarned("rewarded-unit");
    Play("b");
    Mediation().CloseAd();
    Step(2);
    EXPECT_EQ(answers, "a+b-");
}

TEST_F(AdsTest, AnAdThatFailsToDisplayAnswersFalseAndIsLoadedAgain) {
    StartWithAds();
    // Affects showing, not loading, which is why an ad can be ready again at the end while this is
    // still set.
    Mediation().displayFails = true;
    Play("a");
    LetAdsLoad();
    EXPECT_EQ(answers, "a-");
    EXPECT_TRUE(Ads().IsRewardReady());
}

TEST_F(AdsTest, MusicResumesBeforeTheCallerHears) {
    StartWithAds();
    AudioManager& audio = AudioManager::Instance();
    const int music = audio.PlayMusic({});
    audio.PauseAllMusic();
    // Looks at the music from inside the answer, because a look at the end of the test would not
    // tell which of the two came first.
    Ads().PlayReward([&](bool) { answers = audio.GetAudio(music)->IsPaused() ? "paused" : "resumed"; }, "a");
    Mediation().CloseAd();
    Step(2);
    EXPECT_EQ(answers, "resumed");
}

TEST_F(AdsTest, AReplacedCallerHearsFalse) {
    StartWithAds();
    Play("a");
    LoadAnother();
    Play("b");
    // Sent under the unit's id alone, so both events go to b, who plays now. The caller a was
    // answered false when b took its place.
    Mediation().On(AdFormat::Rewarded).rewardEarned("rewarded-unit");
    Mediation().On(AdFormat::Rewarded).hidden("rewarded-unit");
    Step(2);
    EXPECT_EQ(answers, "a-b+");
}

TEST_F(AdsTest, AReportCannotReachSomeoneWhoPlaysBeforeTheNextTick) {
    StartWithAds();
    Play("a");
    LoadAnother();
    Mediation().FinishAd();
    // Runs on a coming step, where b becomes the current caller right after a's ad has finished.
    // The reward must stay with a; b gets its own answer when its ad closes.
    engine->Post([&] { Play("b"); });
    Step(3);
    EXPECT_EQ(answers, "a+");
    Mediation().CloseAd();
    Step(2);
    EXPECT_EQ(answers, "a+b-");
}

TEST_F(AdsTest, AnInterstitialDoesNotCostAnEarnedReward) {
    StartWithAds();
    Play("a");
    Mediation().On(AdFormat::Rewarded).rewardEarned("rewarded-unit");
    // Comes after the reward was earned but before the rewarded ad was reported closed. The earned
    // state must survive that, so the answer is a+ and not a-.
    Ads().PlayInterstitial({}, "between");
    Mediation().CloseAd();
    Step(2);
    EXPECT_EQ(answers, "a+");
}

TEST_F(AdsTest, NoQueuedAnswerIsLostToACallbackThatThrowsOrPlaysAgain) {
    expectExceptions = true;
    StartWithAds();
    Ads().PlayReward([](bool) { throw std::runtime_error("a faulty caller"); }, "a");
    LoadAnother();
    Mediation().CloseAd();
    Mediation().displayFails = true;
    Mediation().Load(AdFormat::Rewarded, "rewarded-unit");
    // Only this callback plays c. So c- at the end shows that b was answered although a's callback
    // threw, and that a request made during an answer gets its own, here false because showing
    // fails.
    Ads().PlayReward([&](bool) { Play("c"); }, "b");
    Step(4);
    EXPECT_EQ(answers, "c-");
}

TEST_F(AdsTest, AnInterstitialAnswersWhenClosedUnlessTheHostShowsItsOwn) {
    struct Host : DesktopAndroidClass {
        AndroidValue CallStatic(const std::string& method, const std::vector<AndroidValue>&) override {
            shown += method == "tryShowInterstitialAd";
            // Says yes to each method, so the facade takes it that the host has shown an
            // interstitial. The caller is then not told, and the facade's own ad stays in the
            // buffer.
            return true;
        }
        int shown = 0;
    };
    StartWithAds();
    const auto play = [&] {
        Ads().PlayInterstitial([&] { answers += "closed"; }, "level");
        Mediation().CloseAd();
        LetAdsLoad();
    };
    play();
    const Host& host = Port<IAndroidClass>::Plug<Host>();
    play();
    EXPECT_EQ(answers, "closed");
    EXPECT_EQ(host.shown, 1);
    EXPECT_EQ(Ads().InterstitialBufferCount(), 1);
}

TEST_F(AdsTest, WithoutANetworkLoadedAdsWait) {
    StartWithAds();
    Reachability::Override(NetworkReachability::NotReachable);
    EXPECT_FALSE(Ads().IsRewardReady() || Ads().IsInterstitialReady());
    // Gets no answer at all, as answers holds only the offerwall's at the end. The loaded ads are
    // kept, so they are ready again without a new load once the network is back.
    Play("a");
    Reachability::Override(std::nullopt);
    EXPECT_TRUE(Ads().IsRewardReady() && Ads().IsInterstitialReady());
    EXPECT_FALSE(Ads().ShowOfferwall("MAX", 0, [&](bool can) { answers += can ? "wall" : "no wall"; }, {}));
    EXPECT_EQ(answers, "no wall");
}

TEST_F(AdsTest, TheReleaseSettingsHaveNoFillAndKeepTrying) {
    Set("version", 0);
    Set("API_Server_URL_Release", server.Url());
    Set("API_Server_Secret_Release", "secret");
    Set("Res_Server_URL_Release", server.Url() + "/res/");
    Set("StorageCipherKey", "release-storage-key-of-32-bytes!");
    Set("StorageCipherIV", "release-iv-of-16");
    int failures = 0;
    EventManager::Instance().Subscribe<AdsLoadFailEvent>([&](const AdsLoadFailEvent&) { ++failures; });
    StartWithAds(std::nullopt);
    LetAdsLoad();
    EXPECT_EQ(failures, 4);
    EXPECT_EQ(Ads().RewardBufferCount() + Ads().InterstitialBufferCount(), 0);
}

TEST_F(AdsTest, UnitsRankByFloorThenWeightUntilTheFacadeStopsListening) {
    StartPlugins();
    const auto type = AD_Type::RewardVideo;
    // The floor decides first: dear leads with 2.5 though its weight is 0. The two at floor 1
    // follow by weight, 9 before 2. A delayed error still lists the unit, an unknown one does not.
    Report({.m_PluginName = "heavy", .m_Type = type, .m_EcpmFloor = 1, .m_Weight = 9});
    Report({.m_PluginName = "light", .m_Type = type, .m_EcpmFloor = 1, .m_Weight = 2},
           {Constants::kErrorDelayed});
    Report({.m_PluginName = "dear", .m_Type = type, .m_EcpmFloor = 2.5});
    Report({.m_PluginName = "failed", .m_Type = type}, {Constants::kErrorUnknown});
    Report({.m_PluginName = "banner", .m_Type = AD_Type::Banner});
    Sdk().DisposePlugin("any");
    // Comes after DisposePlugin, when reports no longer reach the list.
    Report({.m_PluginName = "late", .m_Type = type});
    EXPECT_EQ(Ads().RewardVideoStatus(), "dear | 2.5 | 0\nheavy | 1 | 9\nlight | 1 | 2\n");
}

TEST_F(AdsTest, BannersAreMadeHiddenAndEachRevenueReportCountsOnce) {
    Configure(R"({"Adjust": {}, "MAX": {"AndroidRewardedPlacementsWithEcpmFloor": [{"key": "r"}],
        "AndroidInterstitialPlacementsWithEcpmFloor": [{"key": "i"}], "AndroidBannerPlacementsWithEcpmFloor": [{"key": "b"}],
        "AndroidMRECPlacementsWithEcpmFloor": [{"key": "m"}, {"key": "unused"}]}})");
    StartPlugins();
    Advance(1);
    // Asking early must not bring the interstitial forward: at 2.5 s only the rewarded unit has
    // been loaded, and by 3.5 s the interstitial has followed.
    Ads().HandleLoad(AD_Type::Interstitial);
    // Two equal reports for the banner are two payments, so three reports in all reach the
    // tracker.
    for (const auto format : {AdFormat::Banner, AdFormat::Banner, AdFormat::MRec})
        Mediation().PayRevenue(format, {.amount = 1});
    Advance(1.5);
    EXPECT_THAT(Mediation().Calls("Load"), IsJson(R"([[0, "r"]])"));
    Advance(1);
    EXPECT_THAT(Mediation().Calls("Load"), IsJson(R"([[0, "r"], [1, "i"]])"));
    EXPECT_THAT(Mediation().Calls("CreateView"), IsJson(R"([[2, "b", 0], [3, "m", 1]])"));
    EXPECT_EQ(Attributor().Calls("TrackAdRevenue").size(), 3u);
    // The list below holds just these two calls, so making the views has shown neither.
    Ads().ShowMrec();
    Ads().HideBanner();
    EXPECT_THAT(Mediation().Calls("SetViewVisible"), IsJson(R"([[3, "m", true], [2, "b", false]])"));
}

TEST_F(AdsTest, MediationDoesNotStartWithoutBothFullScreenUnits) {
    Configure(R"({"MAX": {"AndroidRewardedPlacementsWithEcpmFloor": [{"key": "r"}]}})");
    StartWithAds();
    EXPECT_THAT(Mediation().Operations(), IsEmpty());
    EXPECT_TRUE(
        Logged("存在广告初始化异常，异常为mediation needs a rewarded and an interstitial unit. \n"
               "堆栈: std::runtime_error: mediation needs a rewarded and an interstitial unit"));
}

class AdConfigTest : public AdsTest {
protected:
    using Weights = AdConfig::Weights;

    AdConfigTest() {
        // The unit u has the floors 2.5 and 1 on two networks and ends up with 2.5; bad has a
        // comma for its decimal point and gets 0. Tapjoy goes to the offerwall table, so it is not
        // in defaults.
        Configure(R"({"Tapjoy": {"adsWeight": 20},
            "AppLovin": {"adsWeight": 5, "AndroidInterstitialPlacementsWithEcpmFloor": [{"key": "u", "value": "2.5"}]},
            "Admob": {"adsWeight": 100, "AndroidInterstitialPlacementsWithEcpmFloor":
                [{"key": "bad", "value": "1,5"}, {"key": "u", "value": "1"}, {"key": "v", "value": "0.5"}]}})");
    }

    const Weights defaults = {{"Admob", 100}, {"AppLovin", 5}};
};

TEST_F(AdConfigTest, DefaultsAreBuiltOnceAndThenStored) {
    StartPlugins(Fill::None, true);
    AdConfig& config = AdConfig::Instance();
    EXPECT_EQ(config.GetAdWeight(), defaults);
    EXPECT_THAT((std::array{config.GetEcpmFloorByAdPlacementID("u"), config.GetEcpmFloorByAdPlacementID("v"),
                            config.GetEcpmFloorByAdPlacementID("bad")}),
                ElementsAre(2.5, 0.5, 0));
    EXPECT_EQ(Utils::ReadFromLocal("ad/globalofferwall"), R"({"Tapjoy":20})");
    EXPECT_TRUE(Logged("Plugin Admob weight 100") && Logged("不初始化AppLovin平台"));

    // No weight here is above zero, so the stored offerwall table stays as it was. In the next
    // table just A drops out.
    config.UpdateOfferwallConfig({{"A", 0}, {"B", -1}});
    config.UpdateAdConfig({{"Z", 3}, {"A", 0}, {"B", 1}});
    // Comes after the tables were stored, so the new 7 has no effect and 0 is read after the
    // restart.
    Configure(R"({"Admob": {"interstitialWeight": 7}})");
    Restart();
    EXPECT_EQ(AdConfig::Instance().GetAdWeight(), (Weights{{"Z", 3}, {"B", 1}}));
    EXPECT_EQ(AdConfig::Instance().GetOfferwallWeight(), (Weights{{"Tapjoy", 20}}));
    EXPECT_EQ(AdConfig::Instance().GetInterstitialWeightByPluginName("Admob"), 0);
}

TEST_F(AdConfigTest, AStoredTableThatCannotBeReadGivesTheDefaults) {
    for (const char* text : {"null", "{", R"({"Admob": "many"})"}) {
        // Valid JSON of the wrong kind, broken JSON and a weight that is no number all end in the
        // defaults.
        Utils::SaveToLocal("ad/global", text);
        EXPECT_EQ(AdConfig::Create().GetAdWeight(), defaults) << text;
    }
    // Written directly to the preferences, past Utils::SaveToLocal, so that reading meets text
    // that did not go through the cipher.
    Prefs().SetString("ad/global", "not enciphered");
    EXPECT_EQ(AdConfig::Create().GetAdWeight(), defaults);
}

class PlaceholderAdTest : public AdsTest, public WindowTest {
protected:
    Node Ad(std::string_view part = {}) {
        const Node ad = engine->Root().Find(PlaceholderAd::kNodeName);
        return part.empty() ? ad : ad.FindDeep(part);
    }
};

TEST_F(PlaceholderAdTest, RewardsOnlyAfterItsCountdown) {
    StartWithAds(std::nullopt);
    Play("closed");
    Advance(2.5, 0.1);
    EXPECT_EQ(Transform(Ad("Countdown")).String("text"), "Reward in 3 s");
    Screenshot("placeholder_ad");
    PressKey(Robot::Key::Return);
    Click(Ad("Close"));
    LetAdsLoad();
    EXPECT_FALSE(Ad());

    Play("escaped");
    PressKey(Robot::Key::Escape);
    LetAdsLoad();

    Play("watched");
    Advance(PlaceholderAd::kSeconds + 0.1, 0.1);
    Screenshot("placeholder_ad_over");
    Click(Ad("Finish"));
    Step(2);
    EXPECT_EQ(answers, "closed-escaped-watched+");
    EXPECT_FALSE(Ad());
}

TEST_F(PlaceholderAdTest, KeepsTouchesAndKeysFromALandscapeGame) {
    StartWithAds(std::nullopt);
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    // The high z and the focus make this a hard case: the ad has to cover an item that is raised,
    // and take the keys it holds.
    const Transform game =
        Show("MouseArea { anchors.fill: parent; z: 10; property int taps; onClicked: ++taps }");
    game.SetFlag("focus", true);
    // The taps that have reached the game, and whether keys would.
    const auto poke = [&] {
        ClickAt({1270, 10});
        return std::pair(game.Number("taps"), game.Flag("focus"));
    };
    ASSERT_THAT(poke(), Pair(1, true));
    Ads().PlayInterstitial([&] { answers += "closed"; }, "level");
    Advance(PlaceholderAd::kSeconds + 0.1, 0.1);
    // The tap count stays at 1 because the ad took the click; the focus is back once the ad has
    // closed, as the last poke shows.
    EXPECT_THAT(poke(), Pair(1, false));
    Screenshot("placeholder_ad_landscape");
    Click(Ad("Finish"));
    Step(2);
    EXPECT_EQ(answers, "closed");
    EXPECT_THAT(poke(), Pair(2, true));
}

TEST_F(PlaceholderAdTest, CoversTheWebViewAndTakesItsBackButton) {
    StartWithAds(std::nullopt);
    temp.Write("game/index.html", "<body style='background: #00ff00'>");
    auto& view = Node::Create("Game").AddComponent<WebView>(temp / "game");
    view.Follow(Show("Item { anchors.fill: parent }"));
    view.backPressed.Add([&] { answers += "left the game"; });
    view.Load(ToFileUrl(temp / "game/index.html"), WebView::Trust::Folder);
    view.Show();
    const auto gameShows = [&] { return robot.ColorAt({10, 10}).Rgb() == 0x00FF00; };
    ASSERT_TRUE(RunUntil(gameShows));

    Play("a");
    Step();
    EXPECT_FALSE(gameShows());
    // The ad gets this key before the web view, whose own handler would add its text to answers.
    PressKey(Robot::Key::Escape);
    EXPECT_TRUE(RunUntil([&] { return !answers.empty() && gameShows(); }));
    EXPECT_EQ(answers, "a-");
}

}  // namespace
}  // namespace brisko::Adaptix

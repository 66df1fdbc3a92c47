#include "analytics/remote/firebase_state.h"
#include "platform/services/device_stand_ins.h"
#include "platform/storage/preferences.h"
#include "plugins/attribution/adjust_plugin.h"
#include "plugins/device/apt_plugin.h"
#include "plugins/device/google_play_review_manager.h"
#include "plugins/device/ios_att_manager.h"
#include "plugins/firebase/firebase_plugin.h"
#include "session/storage/storage_common.h"
#include "tests/support/json_matchers.h"
#include "tests/support/plugins_test.h"

namespace brisko::Adaptix {
namespace {

using namespace testing;
using Bi = pb::BiEventCommon;

class TrackingTest : public PluginsTest {
protected:
    // The milestone events that this revenue fires, each with its value in thousandths.
    static std::string Earn(double revenue) {
        // Earlier calls are dropped, so the list read below belongs to this revenue alone.
        Firebase().ForgetCalls();
        Sdk().firebasePlugin->TrackAdRevenue(revenue, "network", "unit", "place", "REWARDED");
        const Json events = Firebase().Calls("LogEvent");
        // The impression itself comes last, after any milestones, which is why the loop stops one
        // entry short.
        EXPECT_EQ(events.back()[0], "ad_impression");
        std::string fired;
        for (size_t i = 0; i + 1 < events.size(); ++i) {
            // Working in thousandths with no decimals avoids comparing floating-point sums: 0.004
            // three times reads as 12.
            fired += fmt::format("{}={:.0f} ", events[i][0].get<std::string>(),
                                 events[i][1]["value"].get<double>() * 1000);
        }
        return fired;
    }

    // Call this before StartPlugins when the launch link matters, as that link is passed on during
    // the start.
    void HearLinks() {
        EventManager::Instance().Subscribe<DeepLinkEvent>(
            [this](const DeepLinkEvent& link) { links.push_back(link.route + "|" + link.title); });
    }

    std::vector<std::string> links;
};

TEST_F(TrackingTest, RevenueGathersUntilItPassesAMilestone) {
    StartPlugins();
    EXPECT_EQ(Earn(0.004), "");
    // Negative revenue is ignored; were it added, the total could not reach 12 thousandths two
    // steps later.
    EXPECT_EQ(Earn(-5), "");
    // The first 0.004 has to survive the restart: 4 + 4 + 4 makes the 12 reported below, whereas
    // without it the sum would be 8.
    Restart();
    StartPlugins();
    EXPECT_EQ(Earn(0.004), "");
    EXPECT_EQ(Earn(0.004), "Total_Ads_Revenue_001=12 ");
    // The gathering total began again after 12 was reported, so this event carries 288 alone. The
    // daily total keeps growing, to 12 + 288 = 300, and passes the 260 threshold; that event
    // carries the threshold, not the total.
    EXPECT_EQ(Earn(0.288), "Total_Ads_Revenue_001=288 AdLTV_OneDay_Top50Percent=260 ");
    // The daily total is now 500, which passes 350 and 460 in one step, so both events fire. Top50
    // fired earlier today and isn't repeated.
    EXPECT_EQ(Earn(0.2),
              "Total_Ads_Revenue_001=200 AdLTV_OneDay_Top30Percent=460 AdLTV_OneDay_Top40Percent=350 ");
    EXPECT_THAT(Attributor().Calls("TrackEvent").back(),
                IsJson(R"(["top040", [["fb_content_type", "ad_revenue"], ["fb_content_id", "taichi_2.5"],
                                      ["_valueToSum", "0.35"], ["fb_currency", "USD"]]])"));

    // A new day, and a total that lands exactly on a threshold.
    clock->SetUnixMs(kStartUnixMs + 24 * 3600 * 1000);
    // The daily total starts again from zero and reaches 460, which is exactly the Top30
    // threshold, so reaching a threshold is enough. Top50 may fire again because it is a new day.
    EXPECT_THAT(Earn(0.46), AllOf(HasSubstr("Top50"), HasSubstr("Top30"), Not(HasSubstr("Top20"))));
}

// Events are held back while Firebase isn't initialised, but revenue is still added up, so nothing
// earned in the meantime is lost.
TEST_F(TrackingTest, WithoutItsDependenciesFirebaseHearsNoEventsButTheTotalGrows) {
    Firebase().dependencyStatus = "UnavailableDisabled";
    StartPlugins();
    EXPECT_TRUE(Logged("Could not resolve all Firebase dependencies: UnavailableDisabled"));
    Sdk().firebase->TrackEvent("event", 0, "{}");
    EXPECT_THAT(Firebase().Operations(), ElementsAre("CheckDependencies"));
    // No milestone is sent, although Earn still requires the impression itself to be recorded.
    EXPECT_EQ(Earn(0.5), "");
    // Sets the flag by hand to stand for a later recovery. The next report carries 500 + 1 = 501,
    // while the daily thresholds passed in the meantime aren't made up for.
    FirebaseState::Instance().Initialized = true;
    EXPECT_EQ(Earn(0.001), "Total_Ads_Revenue_001=501 ");
}

TEST_F(TrackingTest, TheSdksLearnThePlayerIdOnce) {
    StartPlugins();
    // Id 0 means that there is no player yet and isn't sent. The first real id, 7, goes to
    // analytics, crash reports and mediation; the change to 8 is not passed on.
    for (const uint64_t id : {0, 7, 8}) {
        Block<StorageCommon>().PlayerId.Set(id);
        Step(2);
    }
    for (const Json& calls : {Firebase().Calls("SetAnalyticsUserId"), Firebase().Calls("SetCrashUserId"),
                              Mediation().Calls("SetUserId")}) {
        EXPECT_THAT(calls, IsJson(R"([["7"]])"));
    }
}

TEST_F(TrackingTest, TheMessagingTokenReachesStorageAnalyticsAndAttributionButNotTheLog) {
    StartPlugins();
    Firebase().SendToken("push-secret");
    Step();
    // Storage is brought up to date explicitly here, before the block is read.
    Storage().UpdateStorageCommon();
    EXPECT_EQ(Block<StorageCommon>().FirebaseInstanceId(), "push-secret");
    EXPECT_THAT(QueuedGameEvents(Bi::COMMON_GAME_EVENT_TYPE_FIREBASE_ID_UPDATED),
                IsJson(R"([["push-secret"]])"));
    // Only the last call is compared, so an earlier one with another value wouldn't matter.
    EXPECT_THAT(Attributor().Calls("SetPushToken").back(), IsJson(R"(["push-secret"])"));
    EXPECT_FALSE(Logged("push-secret"));
}

TEST_F(TrackingTest, AttributionEventsNeedATokenAndAnObject) {
    StartPlugins();
    // This event is known solely through the tracking table, where its token is "table1", so it
    // tests the lookup beyond the plug-in's own configuration.
    BIManager::Instance().AddThirdPartyTrackingConfig("Only_In_Table",
                                                      {"only_in_table", true, true, "table1"});
    AdjustPlugin& adjust = *Sdk().adjustPlugin;
    adjust.TrackEvent("social_login", 0, "{}");
    // The name is found without its capitals and underscores. The parameters keep the order of the
    // text, "b" before "a", and the number 2 is sent as "2".
    adjust.TrackEvent("onlyintable", 0, R"({"b": "text", "a": 2})");
    adjust.TrackEvent("unknown", 0, "{}");
    // None of these three texts is a JSON object, so the event is dropped even though it has a
    // token.
    for (const char* info : {"", "[]", "{"}) adjust.TrackEvent("social_login", 0, info);
    BIManager::Instance().onThirdPartyTracking("Only_In_Table");
    EXPECT_THAT(Attributor().Calls("TrackEvent"),
                IsJson(R"([["login0", []], ["table1", [["b", "text"], ["a", "2"]]], ["table1", []]])"));
    // Calls made straight on the attribution plug-in don't reach Firebase; the event raised
    // through BIManager reaches both.
    EXPECT_THAT(Firebase().Calls("LogEvent"), IsJson(R"([["Only_In_Table", {"param": "{}"}]])"));

    // Negative revenue isn't sent at all, and an empty placement is sent as null.
    adjust.TrackAdRevenue(-1, "network", "unit", "place");
    adjust.TrackAdRevenue(0.5, "network", "unit", "");
    EXPECT_THAT(Attributor().Calls("TrackAdRevenue"),
                IsJson(R"([["applovin_max_sdk", 0.5, "USD", 1, "network", "unit", null]])"));
}

TEST_F(TrackingTest, AnAttributionIsReportedAndOnlyAnInviteGivesACode) {
    StartPlugins();
    // The tracker name must be "Invite" with its capital, so the first case gives no code. The
    // third has an empty label and must not wipe out the code "two" from the second.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"invite", "one", ""}, {"Invite", "two", "two"}, {"Invite", "", "two"}};
    for (const auto& [tracker, label, code] : cases) {
        Attributor().ReportAttribution(
            {.adid = "device", .campaign = "spring", .clickLabel = label, .trackerName = tracker});
        Step();
        EXPECT_EQ(Sdk().adjustPlugin->GetInviteCode(), code);
    }
    // Each attribution is reported, even when the device id is the same as before.
    EXPECT_THAT(QueuedGameEvents(Bi::COMMON_GAME_EVENT_TYPE_ADJUST_ID_UPDATED),
                IsJson(R"([["device"], ["device"], ["device"]])"));
    Storage().UpdateStorageCommon();
    EXPECT_THAT(Storage().ToJson(), HasSubstr(R"("campaign":"spring")"));
}

TEST_F(TrackingTest, LinksWithAQueryArePassedOn) {
    // The title contains a question mark of its own, so the query has to be cut at the first one:
    // all of "Why?" must arrive.
    launchUrl = "brisko://open?route=hub&title=Why?";
    Restart();
    HearLinks();
    StartPlugins();
    // A link without a query is dropped, which is why two links are heard and not three.
    StandInOf<DeepLinkStandIn>().Open("brisko://open");
    // A key without a value counts as an empty title.
    Firebase().SendDynamicLink("https://links.example/x?route=wheel&title");
    Step();
    EXPECT_THAT(links, ElementsAre("hub|Why?", "wheel|"));
    // The raw query and the game event belong to the link that launched the app; the dynamic link
    // that came later leaves both as they were.
    EXPECT_EQ(Prefs().GetString("DeepLinkRawQueryString"), "route=hub&title=Why?");
    EXPECT_THAT(QueuedGameEvents(Bi::COMMON_GAME_EVENT_TYPE_DEEP_LINK),
                IsJson(R"([["brisko://open?route=hub&title=Why?", "route=hub&title=Why?"]])"));
}

TEST_F(TrackingTest, TelemetryStartsOnceWhateverItsStatus) {
    auto& tuner = StandInOf<PerformanceTunerStandIn>();
    tuner.status = 4;
    StartPlugins();
    // A second Initialize adds no further "Start", although the first one came back with status 4.
    Sdk().AptPlugin->Initialize();
    tuner.Upload("frames");
    Step();
    EXPECT_THAT(tuner.Operations(), ElementsAre("Start"));
    EXPECT_TRUE(Logged("started with code: 4") && Logged("request name: frames"));
}

TEST_F(TrackingTest, AReviewTicketServesOneLaunch) {
    auto& store = StandInOf<ReviewStandIn>();
    auto& review = GooglePlayReviewManager::Instance();
    review.Prepare();
    Step();
    review.OpenReview();
    EXPECT_TRUE(Logged("Prepare Error : StoreNotFound") && Logged("_playReviewInfo is null"));

    store.request = {.ticket = "ticket"};
    store.launch = {.error = "Busy"};
    review.Prepare();
    Step();
    review.OpenReview();
    // The first call uses up the ticket at once, without waiting for the result of the launch, so
    // this one finds none and LaunchFlow is recorded a single time.
    review.OpenReview();
    Step();
    EXPECT_THAT(store.Calls("LaunchFlow"), IsJson(R"([["ticket"]])"));
    EXPECT_TRUE(Logged("Launch Error : Busy"));
}

TEST_F(TrackingTest, TheConsentStateIsFetchedFromTheAddressInTheSettings) {
    Set("ATTStateURL", server.ResourceUrl() + "att.version");
    auto& consent = iOSATTManager::Instance();
    // The fetch is a routine that needs frames and a real answer from the local server, so it is
    // run until it ends rather than for a fixed number of steps.
    const auto fetch = [&] {
        const RoutineHandle routine = consent.StartRoutine(consent.RequestATTState());
        EXPECT_TRUE(RunUntil([&] { return !routine.IsRunning(); }));
        return Prefs().GetString("ATTSTATEVALUE");
    };
    // The resource doesn't exist yet: the 404 is logged and no value is stored.
    EXPECT_EQ(fetch(), "");
    EXPECT_TRUE(Logged("[iOSATTManager] Error : HTTP 404"));
    // The empty body comes second and must leave the stored "3" in place.
    for (const char* body : {"3", ""}) {
        server.SetResource("att.version", body);
        EXPECT_EQ(fetch(), "3");
    }

    // False has to come first: the log keeps its lines, so once the message is there, a later
    // check for its absence would fail.
    for (const bool forbid : {false, true}) {
        consent.SetForbidAutoModeState(forbid);
        consent.AutoTracking();
        EXPECT_EQ(Logged("alrady forbid."), forbid);
    }
}

}  // namespace
}  // namespace brisko::Adaptix

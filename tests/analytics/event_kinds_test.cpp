/*
 * Checks what each kind of event looks like once queued, and which of them also reach the outside
 * trackers. Events go in through TnBI, BIManager or a port, and the tests read the newest entry of
 * the queue or collect all SDK events of one kind. Further tests cover the limit on error events,
 * nested exceptions, the rules by which a session ends and the matching of tracked names. Many
 * expectations compare whole JSON texts, so the order and spelling of members count as much as the
 * values.
 */
#include "analytics/events/tn_bi.h"
#include "analytics/remote/firebase_state.h"
#include "framework/ports.h"
#include "protocol/json_view.h"
#include "session/ports.h"
#include "tests/analytics/analytics_test.h"

namespace brisko {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using Product = pb::BiEventBrisko;

class EventKindsTest : public AnalyticsTest {
protected:
    // Needs at least one waiting event, since back() on an empty queue is undefined.
    static const pb::BiEvent& Last() { return *Bi().Queue().Waiting().back(); }

    // The member of the newest SDK event that is set.
    static std::string LastSdkEvent(const char* member) {
        // The newest event must be an SDK event, as other payloads do not decode to this message.
        // The member goes by its name in the JSON view, such as CommonOpsEvent.
        return JsonText(ToJsonView(Decode<Sdk>(Last().payload()).value())[member]);
    }
};

TEST_F(EventKindsTest, ProductEventsAreTheJsonThatTheBackendReads) {
    Boot();
    TnBI::Instance().SendBriskoGameEvent(Product::GAME_EVENT_GAME_HOMEPAGE, false, "x");
    // JSON payloads go under a lower-case b. The protobuf form of the same product events goes
    // under BiEventBrisko, as the next test shows.
    EXPECT_EQ(Last().payload_type(), "biEventBrisko");
    EXPECT_EQ(Last().common().game_scheme(), "brisko");
    EXPECT_EQ(
        Last().payload(),
        R"({"common":{"tnCoin":"","tnEnergy":"","tnKey":0,"tnMaxLevel":0,"currentCoin":"",)"
        R"("currentDiamond":"","currentEnergy":"","currentPet":"","maxLevelId":0,"maxLevelIdExtreme":0,)"
        R"("maxMapId":0,"offline":true,"settingLanguage":"","upgrade":{},"userGroupsVelmora":{}},)"
        R"("gameEvent":{"gameEventType":"GAME_EVENT_GAME_HOMEPAGE","data1":"x","data2":"","data3":"",)"
        R"("isAuto":false,"status":""}})");

    // A type without a name is written as its number, nullopt as null, and a byte that is not
    // valid UTF-8 as the replacement character. Data left out, as in the first call, is an empty
    // string instead.
    TnBI::Instance().SendBriskoGameEvent(static_cast<TnBI::GameEventType>(108), true, "é\"", std::nullopt,
                                         "\xFF");
    EXPECT_THAT(Last().payload(), EndsWith(R"({"gameEventType":"108","data1":"é\"","data2":null,"data3":"�",)"
                                           R"("isAuto":true,"status":""}})"));

    TnBI::Instance().SendItemChangeEvent(Product::ITEM_COIN, -20, 480,
                                         {Product::ITEM_CHANGE_REASON_EXPEND_GAME, "x"});
    EXPECT_EQ(Last().payload(), R"({"itemChange":{"data1":"x","data2":null,"data3":null,"item":"ITEM_COIN",)"
                                R"("reason":"ITEM_CHANGE_REASON_EXPEND_GAME","amount":-20,"current":480}})");

    Port<IConsentReporter>::Get()->OnPrivacyAccepted();
    EXPECT_THAT(Last().payload(), testing::HasSubstr("GAME_EVENT_FTE_PRIVACY_ACCEPT"));
}

TEST_F(EventKindsTest, ProtobufProductEventsWaitForStorageAndAreForwardedByName) {
    BootWithoutStorage();
    // The token must not show up in the log, because only Firebase is enabled for this name.
    Bi().AddThirdPartyTrackingConfig("GAME_EVENT_WATCH_AD",
                                     {.enableFirebase = true, .adjustEventToken = "unused"});
    Product::GameEvent watched;
    watched.set_game_event_type(Product::GAME_EVENT_WATCH_AD);
    TnBI::Instance().SendEvent(watched);
    TnBI::Instance().SendEvent(Product::ItemChange());
    // Common is a part of every product message but not an event of its own, so it is refused at
    // once.
    EXPECT_THROW(TnBI::Instance().SendEvent(Product::Common()), std::invalid_argument);
    Step();
    // These events are held outside the queue until storage is ready. A plain SendEvent differs:
    // it enters the queue at once and waits there for its header.
    EXPECT_TRUE(Bi().Queue().Waiting().empty());

    StorageManager::Instance().Init();
    // Set after the events were sent but before they are released. The 3 in the payload shows that
    // the common part is filled in on release.
    Common().AdsPredictUserGroup.Set(3);
    Step();
    EXPECT_EQ(Last().payload_type(), "BiEventBrisko");
    EXPECT_EQ(Decode<Product>(Last().payload())->common().usergroupad(), 3u);
    EXPECT_THAT(tracked, ElementsAre("track GameEventWatchAd {}"));
    // One held event is released per step, so the item change follows only now.
    Step();
    EXPECT_TRUE(Decode<Product>(Last().payload())->has_item_change());
}

TEST_F(EventKindsTest, SdkEventsFillTheirOwnMember) {
    Boot();
    engine->SetFocused(false);
    EXPECT_EQ(LastSdkEvent("CommonGameEvent"),
              R"({"CommonGameEventType":44,"Params":[],"Extras":{"focus":"False"}})");
    engine->SetPaused(true);
    EXPECT_EQ(LastSdkEvent("CommonGameEvent"),
              R"({"CommonGameEventType":45,"Params":[],"Extras":{"pause":"True"}})");
    Bi().SendCommonOpsEvent("kind", "id", Sdk::COMMON_OPS_EVENT_ACTION_PLAY, {"a", ""});
    EXPECT_EQ(LastSdkEvent("CommonOpsEvent"),
              R"({"EventId":"id","EventType":"kind","EventAction":2,"Params":["a",""],"Extras":{}})");
    Bi().SendCommonMonetizationAdEvent(Sdk::COMMON_MONETIZATION_EVENT_REWARD_VIDEO_SHOULD_NOT_DISPLAY, "shop",
                                       Sdk::COMMON_MONETIZATION_EVENT_REASON_AD_NOFILL, {"p"});
    EXPECT_EQ(LastSdkEvent("CommonMonetizationAdEvent"),
              R"({"MonetizationEventType":3,"Reason":7,"Placement":"shop","Params":["p"],"Extras":{}})");
    // The groups go into the header of the events queued after this, not into the payload.
    Bi().SetUserGroupDic({{"shop", "4"}});
    Bi().SendDebugEvent({{"k", "v"}});
    EXPECT_EQ(LastSdkEvent("DebugEvent"), R"({"Infos":{"k":"v"},"Tags":[]})");
    EXPECT_EQ(Last().common().user_groups(0).value(), "4");
    // Only messages that are a member of the SDK payload are accepted.
    EXPECT_THROW(Bi().SendCommonEvent(pb::CSendEvents()), std::invalid_argument);
}

TEST_F(EventKindsTest, ElevenErrorsPassPerWindow) {
    Boot();
    // Of these twenty, eleven pass. At 9.999 s the window is still the same and the next one is
    // refused; at 10 s a new window opens and the twelfth gets through.
    for (int i = 0; i < 20; ++i) Bi().SendErrorEvent({});
    clock->Advance(9.999);
    Bi().SendErrorEvent({});
    EXPECT_EQ(Queued(Sdk::kErrorEvent).size(), 11u);
    clock->Advance(0.001);
    Bi().SendErrorEvent({});
    EXPECT_EQ(Queued(Sdk::kErrorEvent).size(), 12u);
}

// Builds a chain of seven: level 6 throws "innermost", and levels 5 down to 0 each wrap what they
// caught. The outermost message is therefore "0".
void ThrowNested(int level) {
    if (level == 6) throw std::logic_error("innermost");
    try {
        ThrowNested(level + 1);
    } catch (...) {
        std::throw_with_nested(std::runtime_error(std::to_string(level)));
    }
}

TEST_F(EventKindsTest, AnExceptionIsReportedFiveDeepUnlessItCameFromAnUpload) {
    Boot();
    // Firebase is not initialized yet, so this makes an error event but no crash line.
    Bi().SendException(std::out_of_range("early"));
    EXPECT_EQ(LastSdkEvent("ErrorEvent"), R"({"Protocol":"","Errno":"std::out_of_range","Errmsg":"early",)"
                                          R"("Stack":"","LogType":"Exception","Stacks":[]})");
    FirebaseState::Instance().Initialized = true;
    try {
        ThrowNested(0);
    } catch (const std::exception& error) {
        // An exception from the upload itself makes no event, since reporting it would only add to
        // what has to be uploaded. The same error under CLogin is reported five deep, from "0" to
        // "4", leaving out "5" and "innermost". With the early one that makes six events.
        Bi().SendException(error, 0, "CSendEvents");
        Bi().SendException(error, 0, "CLogin");
    }
    EXPECT_THAT(tracked, ElementsAre("crash 0", "crash 1", "crash 2", "crash 3", "crash 4"));
    const auto errors = Queued(Sdk::kErrorEvent);
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_EQ(errors.back().error_event().protocol(), "CLogin");
}

// The session's failures that are no exceptions, such as a refused Graph request, make no crash report.
TEST_F(EventKindsTest, TheSessionsErrorEventIsAReportWithoutACrash) {
    Boot();
    FirebaseState::Instance().Initialized = true;
    Port<ISessionAnalytics>::Get()->SendErrorEvent("FacebookGraphAPIError", "error : 190 result : {}");
    EXPECT_EQ(LastSdkEvent("ErrorEvent"),
              R"({"Protocol":"","Errno":"FacebookGraphAPIError","Errmsg":"error : 190 result : {}",)"
              R"("Stack":"","LogType":"Exception","Stacks":[]})");
    EXPECT_THAT(tracked, testing::IsEmpty());
}

TEST_F(EventKindsTest, ASessionEndsAfterAGapABackwardClockOrSixHours) {
    constexpr int64_t kMinute = 60'000;
    BootWithoutStorage();
    // Sets the clock half a minute early and then runs one frame of 30 s, so the check falls
    // exactly on the given minute.
    const auto checkAt = [&](int64_t minute) {
        clock->SetUnixMs(kStartUnixMs + minute * kMinute - 30'000);
        Step(1, 30);
    };
    // From 0 to 30 is no gap yet, but the 31 minutes to 61 are, so the first session closes as 0
    // to 30. Going back to 60 closes the one begun at 61.
    for (const int minute : {0, 30, 61, 60}) checkAt(minute);
    // Steps of 20 minutes never make a gap, so only the length counts. At 420 the session has
    // lasted exactly 360 minutes and goes on; 440 is the first check beyond six hours and becomes
    // its end.
    for (int minute = 80; minute <= 460; minute += 20) checkAt(minute);

    std::vector<std::string> sessions;
    // A time of 0 means unset and is shown as -1. The first event is such a pair, since there was
    // no earlier session to close.
    const auto minuteOf = [](int64_t ms) { return ms ? (ms - kStartUnixMs) / kMinute : -1; };
    for (const Sdk& event : Queued(Sdk::kSessionEvent)) {
        const auto& session = event.session_event();
        sessions.push_back(fmt::format("{} {}", minuteOf(session.session_start_time()),
                                       minuteOf(session.session_end_time())));
    }
    EXPECT_THAT(sessions, ElementsAre("-1 -1", "0 30", "61 61", "60 440"));

    // Start takes up the stored session, so no further one is closed.
    Restart();
    Bi().Start();
    EXPECT_EQ(Queued(Sdk::kSessionEvent).size(), 4u);
}

TEST_F(EventKindsTest, TrackedEventsAreFoundWhateverTheirSpellingAndUseTheConfiguredToken) {
    // Must be set before Boot. The empty token means that SOCIAL_LOGIN is tracked without a token
    // line.
    Set("AdjustEventTokens", {{"heart_beat", "abc123"}, {"social_login", ""}});
    Boot();
    // The middle name is only the beginning of a known one and matches nothing, so the log has no
    // line for it.
    for (const char* name : {"HeartBeat", "heart", "SOCIAL_LOGIN"}) Bi().onThirdPartyTracking(name);
    EXPECT_THAT(tracked, ElementsAre("track HeartBeat {}", "token abc123", "track SOCIAL_LOGIN {}"));
    // Case and underscores do not count in the comparison. For the same reason "heartbeat" below
    // collides with the existing entry and is refused.
    EXPECT_EQ(Bi().GetThirdPartyTrackingConfig("GameEventFtePass115")->eventName, "GAME_EVENT_FTE_PASS_1_15");
    EXPECT_THROW(Bi().AddThirdPartyTrackingConfig("heartbeat", {}), std::invalid_argument);
}

}  // namespace
}  // namespace brisko

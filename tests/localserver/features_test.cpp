/*
 * Covers the game-facing routes of the local server: wallet, sign-in, missions, prize wheel, VIP,
 * support, mail, configuration, events and recommendations. The fixture logs a player in once, and
 * the tests then move the shared clock to cross days, weeks and months. Amounts build on the new
 * player's 200 coins and 3 spin coins. Many checks depend on the requests before them, so the
 * order within a test matters.
 */
#include <set>

#include "proto/bi.pb.h"
#include "proto/mail.pb.h"
#include "proto/mission.pb.h"
#include "proto/others.pb.h"
#include "proto/recommend.pb.h"
#include "proto/remote_config.pb.h"
#include "proto/sign_in.pb.h"
#include "proto/spin.pb.h"
#include "proto/user_complain.pb.h"
#include "proto/vip.pb.h"
#include "tests/localserver/api_test.h"

namespace brisko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The clock starts on Wednesday, 17 June 2026.
class FeatureRoutesTest : public ApiTest {
protected:
    FeatureRoutesTest() {
        // Some tests move the clock by up to two weeks without logging in again. The lifetime is
        // raised before the login, so that the token given there lasts.
        server.EditKnobs([](Knobs& knobs) { knobs.tokenLifetimeMs *= 100; });
        LogIn();
    }

    uint32_t Coins() { return Ask<pb::SGetBag>(pb::CGetBag()).bag().brisko_coin(); }

    int MakeUp(uint32_t date) {
        pb::CSignInMakeUp request;
        request.set_date(date);
        return Code(request);
    }

    pb::SSpin SpinTo(uint32_t award) {
        // The rigged award stays in force for later spins until it is changed.
        server.EditKnobs([&](Knobs& knobs) { knobs.riggedAward = award; });
        return Ask<pb::SSpin>(pb::CSpin());
    }
};

TEST_F(FeatureRoutesTest, TheWalletPaysNoMoreThanItHolds) {
    EXPECT_EQ(Code(Make<pb::CUseBriskoCoin>(R"({"Count":201})")), 182);
    // An empty request has a count of 0, so it spends nothing and merely reports the balance: the
    // refused 201 took no coins.
    EXPECT_EQ(Ask<pb::SUseBriskoCoin>(pb::CUseBriskoCoin()).bag().brisko_coin(), 200u);
    // With no spin coins either, the last spend leaves both amounts at zero, and the reply must
    // still carry a bag.
    server.EditPlayer([](Player& player) { player.spinCoins = 0; });
    EXPECT_TRUE(Ask<pb::SUseBriskoCoin>(Make<pb::CUseBriskoCoin>(R"({"Count":200})")).has_bag());
    EXPECT_EQ(Coins(), 0u);
}

// Code 250 means the day is already signed, 251 that it cannot be made up, 252 that the gift is
// not reached yet and 253 that it is already open.
TEST_F(FeatureRoutesTest, SignInRunsThroughAMonth) {
    const auto fiveDays = Make<pb::COpenSignInGift>(R"({"SignInGiftId":"gift_5"})");
    EXPECT_EQ(Code(pb::CSignIn()), 0);
    EXPECT_EQ(Code(pb::CSignIn()), 250);
    EXPECT_EQ(Code(fiveDays), 252);
    // Today, tomorrow, a day zero, the last day of the previous month and a day of the previous
    // year: only earlier days of the current month can be made up.
    for (const uint32_t date : {20260617, 20260618, 20260600, 20260531, 20250601})
        EXPECT_EQ(MakeUp(date), 251) << date;

    uint32_t coins = Coins(), price = Ask<pb::SGetSignInDays>(pb::CGetSignInDays()).make_up_use_coin();
    for (const uint32_t date : {20260601, 20260616, 20260603, 20260604}) {
        ASSERT_EQ(MakeUp(date), 0);
        // The expected balance is lowered inside the check, by the price quoted before this
        // purchase. Each purchase raises the next price, so price is read anew from the answer.
        EXPECT_EQ(Answer<pb::SSignInMakeUp>().brisko_coin(), coins -= price);
        EXPECT_GT(Answer<pb::SSignInMakeUp>().make_up_use_coin(), price);
        price = Answer<pb::SSignInMakeUp>().make_up_use_coin();
    }
    EXPECT_EQ(MakeUp(20260616), 250);
    // The fifth make-up fails for lack of coins, not because of its date. The four before it plus
    // today's sign-in are the five days that the gift needs.
    EXPECT_EQ(MakeUp(20260605), 182);
    EXPECT_EQ(Ask<pb::SOpenSignInGift>(fiveDays).brisko_coin(), coins + 50);
    EXPECT_EQ(Code(fiveDays), 253);

    const auto days = Ask<pb::SGetSignInDays>(pb::CGetSignInDays());
    EXPECT_THAT(days.sign_in_date_list(), ElementsAre(20260617));
    EXPECT_EQ(days.make_up_date_list_size(), 4);
    std::string boxes;
    const auto gifts = Ask<pb::SGetSignInGiftList>(pb::CGetSignInGiftList());
    for (const auto& gift : gifts.gift_list())
        boxes += std::to_string(gift.value().sign_in_days()) + (gift.value().is_open() ? "* " : " ");
    // A star marks an opened box. The one for a single day has been reached but not opened, so it
    // has none.
    EXPECT_EQ(boxes, "1 5* 11 18 28 ");

    // Fourteen days after 17 June is 1 July: a new month starts with no days, and the gift opened
    // in June is out of reach again.
    clock->Advance(14 * kDay);
    EXPECT_THAT(Ask<pb::SGetSignInDays>(pb::CGetSignInDays()).make_up_date_list(), IsEmpty());
    EXPECT_EQ(Code(fiveDays), 252);
}

TEST_F(FeatureRoutesTest, MissionsPayOnceAPeriod) {
    // "z" stands before "a" on purpose: the status check on the first daily mission holds only if
    // the configured order is kept. Category 0 resets daily and 1 weekly.
    server.SetConfig("config_mission", R"({"mission":[{"missionId":"z","category":0,"reward":7,"spinCoin":1},
        {"missionId":"a","category":0},{"missionId":"w","category":1}]})");
    const auto complete = Make<pb::CMissionComplete>(R"({"MissionId":"z"})");
    const auto open = Make<pb::COpenMissionGift>(R"({"MissionId":"z"})");
    const auto list = [&] { return Ask<pb::SGetMissionList>(pb::CGetMissionList()); };

    // The mission exists, but under category 1, so naming category 0 gives the code for an unknown
    // one.
    EXPECT_EQ(Code(Make<pb::CMissionComplete>(R"({"MissionId":"w","Category":0})")), 260);
    EXPECT_EQ(Code(Make<pb::CMissionComplete>(R"({"MissionId":"w","Category":1})")), 0);
    EXPECT_EQ(Code(open), 262);
    EXPECT_EQ(Code(complete), 0);
    EXPECT_EQ(Code(complete), 261);
    // 200 coins plus the reward of 7, and 3 spin coins plus 1. The gift then cannot be opened
    // again, nor the mission completed again, in the same period.
    EXPECT_EQ(JsonText(ToJsonView(Ask<pb::SOpenMissionGift>(open))), R"({"BriskoCoin":207,"SpinCoin":4})");
    EXPECT_EQ(Code(open), 262);
    EXPECT_EQ(Code(complete), 261);
    const auto wednesday = list();
    EXPECT_EQ(wednesday.daymission(0).value().status(), 2u);

    // Wednesday plus four days is Sunday, still the same week: the daily mission is back at 0
    // while the weekly one keeps its 1 for completed. One more day is Monday, which resets that
    // too.
    clock->Advance(4 * kDay);
    const auto sunday = list();
    EXPECT_NE(sunday.current_day_mission_cycle(), wednesday.current_day_mission_cycle());
    EXPECT_EQ(sunday.daymission(0).value().status(), 0u);
    EXPECT_EQ(sunday.weekmission(0).value().status(), 1u);
    clock->Advance(kDay);
    EXPECT_NE(list().current_week_mission_cycle(), sunday.current_week_mission_cycle());
    EXPECT_EQ(list().weekmission(0).value().status(), 0u);
}

TEST_F(FeatureRoutesTest, TheWheelPaysEachKindOfPrizeAndRecordsIt) {
    EXPECT_EQ(Ask<pb::SGetDisplayName>(pb::CGetDisplayName()).display_name(), "display_first_day");
    // A spin costs one spin coin, so 3 become 2 and the prize of 2 makes 4. The four spins after
    // it use these up, which is why the sixth is refused with 290.
    EXPECT_EQ(SpinTo(7).spin_coin(), 4u);
    EXPECT_EQ(SpinTo(5).vip_last_date(), 20260619u);
    // VIP days are added to the current last day, moving it from 19 to 20 June, rather than
    // counted from today.
    EXPECT_EQ(SpinTo(4).vip_last_date(), 20260620u);
    SpinTo(0);
    EXPECT_EQ(JsonText(ToJsonView(SpinTo(3))),
              R"({"SpinCoin":0,"SpinName":"500 coins","AwardId":3,"AwardCount":500,"BriskoCoin":720,)"
              R"("VipStatus":2,"VipLastDate":20260620})");
    EXPECT_EQ(Code(pb::CSpin()), 290);

    const auto history = Ask<pb::SGetSpinRecord>(pb::CGetSpinRecord());
    ASSERT_EQ(history.spin_records_size(), 5);
    // The newest record comes first.
    EXPECT_EQ(history.spin_records(0).award_id(), 3u);
    // Half a day is enough to reach the next date.
    clock->Advance(kDay / 2);
    EXPECT_EQ(Ask<pb::SGetDisplayName>(pb::CGetDisplayName()).display_name(), "display_other_day");
}

TEST_F(FeatureRoutesTest, ASeedRepeatsItsSpins) {
    // Enough for both runs of ten spins.
    server.EditPlayer([](Player& player) { player.spinCoins = 20; });
    const auto spins = [&] {
        server.SeedWheel(42);
        std::vector<uint32_t> awards;
        while (awards.size() < 10) awards.push_back(Ask<pb::SSpin>(pb::CSpin()).award_id());
        return awards;
    };
    const auto first = spins();
    EXPECT_EQ(spins(), first);
    // Equal runs alone would also come from a wheel stuck on one prize, so some variety is
    // required as well.
    EXPECT_GT(std::set(first.begin(), first.end()).size(), 2u);
}

// Code 270 means the player was never VIP, 271 that VIP has ended and 272 that today's grant is
// taken. Two days from 17 June end with 18 June: after 1.49 days the second grant is still given,
// and 0.02 days later the date has changed and VIP is over.
TEST_F(FeatureRoutesTest, VipIsGrantedDailyThroughItsLastDay) {
    const auto status = [&] { return Ask<pb::SGetVipStatus>(pb::CGetVipStatus()); };
    const pb::CGetPerDayBriskoCoin claim;
    EXPECT_EQ(status().vip_status(), 1u);
    EXPECT_EQ(Code(claim), 270);

    server.MakeVip(2);
    EXPECT_EQ(Ask<pb::SGetPerDayBriskoCoin>(claim).spin_coin(), 5u);
    EXPECT_EQ(Code(claim), 272);
    EXPECT_TRUE(status().is_get_per_day_brisko_coin());
    clock->Advance(1.49 * kDay);
    EXPECT_EQ(Ask<pb::SGetPerDayBriskoCoin>(claim).brisko_coin(), 400u);
    clock->Advance(0.02 * kDay);
    EXPECT_EQ(status().vip_status(), 1u);
    EXPECT_EQ(Code(claim), 271);
}

TEST_F(FeatureRoutesTest, ASupportReplyIsFlaggedUntilItIsListed) {
    const auto flagged = [&] {
        return Ask<pb::SCheckUserComplainMessage>(pb::CCheckUserComplainMessage()).result();
    };
    EXPECT_EQ(Code(Make<pb::CSendUserComplainMessage>(R"({"Message":{"Message":"Help","MessageType":1}})")),
              0);
    EXPECT_FALSE(flagged());
    server.AddSupportReply("Gladly");
    EXPECT_TRUE(flagged());
    // Asked twice, because asking must not clear the flag; listing the messages does.
    EXPECT_TRUE(flagged());

    const auto chat = Ask<pb::SListUserComplainMessage>(pb::CListUserComplainMessage());
    ASSERT_EQ(chat.messages_size(), 2);
    EXPECT_EQ(chat.messages(0).message_type(), pb::UserComplainMessage::COMPLAIN);
    EXPECT_EQ(chat.messages(1).message(), "Gladly");
    EXPECT_FALSE(flagged());
}

TEST_F(FeatureRoutesTest, MailIsClaimedOnce) {
    const auto claim = Make<pb::CClaimMail>(R"({"MailId":"gift"})");
    EXPECT_EQ(Code(claim), 139);
    server.AddMail(Make<pb::Mail>(R"({"MailId":"gift"})"));
    EXPECT_EQ(Ask<pb::SClaimMail>(claim).mail_id(), "gift");
    EXPECT_EQ(Code(claim), 147);

    const auto box = Ask<pb::SListMail>(pb::CListMail());
    // The mailbox already holds one mail, still unclaimed, ahead of the added one. A claimed mail
    // stays in the list with its new status.
    ASSERT_EQ(box.mails_size(), 2);
    EXPECT_EQ(box.mails(0).mail_status(), pb::Mail::SENT);
    EXPECT_EQ(box.mails(1).mail_status(), pb::Mail::CLAIMED);
    EXPECT_EQ(Ask<pb::SListAnnouncements>(pb::CListAnnouncements()).announcement_size(), 1);
}

TEST_F(FeatureRoutesTest, ConfigurationIsEmptyUntilItIsOverridden) {
    const auto config = Make<pb::CGetConfig>(R"({"Route":"config_spin"})");
    const auto segments = [&](std::string_view view) {
        return Ask<pb::SGetSegmentationConfig>(Make<pb::CGetSegmentationConfig>(view));
    };
    EXPECT_EQ(Ask<pb::SGetConfig>(config).config().json(), "");
    server.SetConfig("config_spin", "{broken");
    EXPECT_EQ(Ask<pb::SGetConfig>(config).config().json(), "{broken");
    // The broken text is handed out unchanged, yet the wheel still works.
    EXPECT_EQ(Code(pb::CSpin()), 0);

    // Group 2 is what a client without a group gets, and 5 is reported as the version for both
    // platforms. A key without a segment, such as "other", is left out of the answer, and a group
    // sent by the client wins: 3 gives "three".
    server.EditKnobs([](Knobs& knobs) { knobs.segments["ads"] = {2, 5, {{2, "two"}, {3, "three"}}}; });
    EXPECT_EQ(JsonText(ToJsonView(segments(R"({"ConfigKey":["ads","other"]})"))),
              R"({"ConfigData":{"ads":"two"},"GroupIdData":{"ads":2},)"
              R"("VersionCode":{"ads":{"AndroidVersion":5,"IosVersion":5}},"CampaignTypeCode":0})");
    EXPECT_EQ(segments(R"({"ConfigKey":["ads"],"ConfigGroupId":{"ads":3}})").config_data(0).value(), "three");
    EXPECT_THAT(Ask<pb::SGetTestGroups>(Make<pb::CGetTestGroups>(R"({"GroupId":"b"})")).group_ids(),
                ElementsAre("b"));
}

TEST_F(FeatureRoutesTest, EventsAreAppendedWithTheirPayloadsDecoded) {
    // Events are accepted without a login.
    token.clear();
    const auto header = Make<pb::BiEvent::Common>(R"({"Sequence":9})");
    // An empty payload of a known message type decodes to that message's defaults, JSON text
    // becomes JSON, and anything else is kept as a string. Two payloads contain a line break, and
    // still exactly three events may come back.
    for (const auto& [type, payload] : {std::pair<std::string, std::string>{"BiEventCommon", ""},
                                        {"biEventBrisko", "{\"a\":\n1}"},
                                        {"biEventBrisko", "no\nJSON"}}) {
        pb::CSendEvents batch;
        pb::BiEvent& event = *batch.add_bi_events();
        *event.mutable_common() = header;
        event.set_payload_type(type);
        event.set_payload(payload);
        EXPECT_EQ(Code(batch), 0);
    }
    const std::vector<Json> events = server.Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["Common"]["Sequence"], 9);
    EXPECT_EQ(events[0]["Payload"], ToJsonView(pb::BiEventCommon()));
    EXPECT_EQ(events[1]["Payload"]["a"], 1);
    EXPECT_EQ(events[2]["Payload"], "no\nJSON");
}

TEST_F(FeatureRoutesTest, AGameIsNeverRecommendedToItself) {
    // Asked with and without a channel; the answer has to be the same list in the same order.
    for (const char* view :
         {R"({"CurrentSubGameScheme":"home"})", R"({"CurrentSubGameScheme":"home","RecommendChannel":1})"}) {
        EXPECT_THAT(Ask<pb::SGetRecommend>(Make<pb::CGetRecommend>(view)).sub_game_schemes(),
                    ElementsAre("velmora", "tandri"));
    }
}

}  // namespace
}  // namespace brisko

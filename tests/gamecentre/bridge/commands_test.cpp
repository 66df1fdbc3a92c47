#include "analytics/hub/adconfig_config_manager.h"
#include "analytics/remote/ad_logic_model.h"
#include "framework/haptics/haptics_manager.h"
#include "gamehost/bridge/corvane_bridge.h"
#include "gamehost/dlc/dlc_package.h"
#include "platform/engine/time.h"
#include "platform/services/device_stand_ins.h"
#include "platform/services/facebook_stand_in.h"
#include "platform/services/firebase_stand_in.h"
#include "proto/others.pb.h"
#include "session/storage/storage_brisko.h"
#include "session/storage/storage_common.h"
#include "session/storage/storage_games.h"
#include "tests/gamecentre/bridge/bridge_test.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/notification_tray.h"
#include "tests/support/opened_links.h"
#include "tests/support/zip_builder.h"

namespace brisko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Plays the part of a server profile that differs from the local one. The pointer leads to the
// member below, so a test can fill the profile in after plugging the port.
struct Conflict : IProfileConflict {
    const pb::Profile* ServerProfile() const override { return &profile; }
    pb::Profile profile;
};

// Makes the player a VIP from the moment it is plugged.
struct Vip : IVipStatus {
    bool IsVip() const override { return true; }
};

class BridgeCommandsTest : public BridgeTest {
protected:
    // Sends each line and expects that one call, or silence for an empty text.
    void Expect(std::initializer_list<std::pair<std::string, std::string>> exchanges) {
        // The whole list of replies is compared, so a second, unwanted reply fails as surely as a
        // missing one.
        for (const auto& [line, call] : exchanges)
            EXPECT_EQ(Send(line), call.empty() ? Texts() : Texts{call}) << line;
    }

    // These are references to the recorders, so they show links and notifications that arrive
    // later in the test.
    std::vector<std::string>& links = OpenedLinks::Record();
    std::vector<std::string>& tray = NotificationTray::Record();
    VibratorStandIn& vibrator = StandInOf<VibratorStandIn>();
};

TEST_F(BridgeCommandsTest, EveryCommandAnswersOrTakesEffect) {
    // The archive must be on the server before the game is played, because the catalogue fetched
    // at the start tells the host about the pack.
    server.AddContent("console", "pack", BuildZip({{"pack/a.txt", "A"}}));
    server.SetConfig("", R"({"ads":1})");
    pb::SListAnnouncements news;
    news.add_announcement()->set_announcement_id("news");
    // An error with value 0 is a success that carries the given body, which is how the
    // announcement gets into the reply to "pullannouncement".
    server.Inject({.route = "CListAnnouncements", .kind = Fault::Error, .value = 0, .body = Encode(news)});
    ASSERT_TRUE(Play("console"));
    // Without this fetch "getadconfig" answers false, as the test of refusals below expects.
    AdLogicModel::Instance().GetRemotoConfig();
    adconfigConfigManager::InitAuto();
    StandInOf<FacebookStandIn>().ScriptLogin("7", "test-7");
    auto& conflict = Port<IProfileConflict>::Plug<Conflict>().profile;
    // This is the text that "selectstorage?server=true" has to bring into the home storage near
    // the end of the table.
    conflict.set_json(R"({"StorageHome":{"from":"server"}})");
    // The rows about ads expect a ready ad at once, so loading has to be over before the first
    // row.
    ASSERT_TRUE(RunUntilAdsAreReady());
    RunUntilIdle();

    using Text = std::function<std::string()>;
    // Expected replies are functions, called only after a row's effect has happened, so they can
    // read the state as it is by then. This one wraps a fixed text and copies it into the inner
    // lambda, which outlives the parameter.
    const auto is = [](std::string json) -> Text { return [json] { return json; }; };
    const auto holds = [](std::string key, const Json& value) {
        return JsonText({{"result", true}, {key, value}});
    };
    // Returns JSON as text. Put into another object it becomes a string with escaped quotes, as
    // "getadusergroup" sends its tables, not a nested array.
    const auto table = [](const auto& rows) { return JsonText(WriteJson(rows)); };
    auto& ads = adconfigConfigManager::Instance();
    // Polled until it is true: false while no ad is on screen, then it ends the ad and yields true
    // through the comma. The reply to a play command is read after that.
    const auto finishAd = [&] { return Mediation().IsShowing() && (Mediation().FinishAd(), true); };
    // Counts landings since the start of the test. Playing the game is the first, so "reload"
    // waits for 2 and "jumptogame" for 3.
    const auto landings = [&](int count) {
        return [this, count] { return Fired(NotifyTypes::LandLobby, "console") == count; };
    };

    // In an order that lets each row build on those before it.
    const struct {
        // Rows rely on earlier ones: spending 30 of 200 coins leaves the 170 that "getbagdata"
        // tells, vibration is enabled before it is used, and the pack is downloaded before it is
        // unpacked. "backtogamecenter" has to stay last, because it closes the page.
        std::string line;
        // Empty for a command that must stay silent.
        std::string function;
        // Left empty together with the function name; the loop then expects no reply.
        Text json;
        // Waited for before the replies are read.
        std::function<bool()> effect;
    } rows[] = {
        {R"(uploadstorage?home={"level":3})", "callbackUploadStorage", is(R"({"result":true})"),
         [] { return Block<StorageHome>().Home() == R"({"level":3})"; }},
        {"getstorage", "callbackGetStorage", [&] { return holds("storage", Storage().ToJson()); }},
        {"login", "callbackLogin", is(R"({"result":true})")},
        {"bindfacebook", "callbackBindFacebook", is(R"({"result":true})"),
         [] { return Account().HasBindFacebook(); }},
        {"bindapple", "callbackBindApple", is(R"({"result":false})")},
        {"getcomplieversion", "callbackGetCompileVersion", is(R"({"result":"debug"})")},
        {R"(sendevent?type=gameEvent&bi={ "kept" : 1 })",
         "",
         {},
         [&] { return Reported({R"({ "kept" : 1 })"}); }},
        {"getadconfig", "callbackGetAdConfig", is(R"({"result":true,"config":"{\"ads\":1}"})")},
        {"getadusergroup", "callbackADUserGroup",
         is(JsonText({{"common", table(ads.GetConfig<adconfig::Common>().at(0))},
                      {"bonus", table(ads.GetConfig<adconfig::Bonus>())},
                      {"reward", table(ads.GetConfig<adconfig::ConfigRewardAd>())},
                      {"interstitial", table(ads.GetConfig<adconfig::ConfigInterstitialAd>())}}))},
        {"isrewardready", "callbackIsRewardReady", is(R"({"result":true})")},
        {"playreward?placement=revive", "callbackPlayReward", is(R"({"result":true,"placement":"revive"})"),
         finishAd},
        {"isinterstitialready", "callbackIsInterstitialReady", is(R"({"result":true})")},
        {"playinterstitial", "callbackPlayInterstitial", is(R"({"result":true,"placement":null})"), finishAd},
        {"costbriskocoin?briskocoin=30", "callbackCostBriskoCoin",
         is(R"({"result":true,"briskocoin":"170"})"),
         [&] { return Fired(NotifyTypes::GameCostBriskocoin, "console") == 1; }},
        {"getbagdata", "callbackGetBagData", is(R"({"result":true,"briskocoin":"170"})")},
        {"pullannouncement", "callbackPullAnnouncement",
         is(R"({"announcementList":[{"AnnouncementId":"news","StartTime":0,"EndTime":0,"CdSeconds":0,"IsAll":false,)"
            R"("PlayerCondition":"","ImgUrl":"","MsgType":0,"MsgText":"","LocaleMsgInfos":{},"ManualEnd":false,)"
            R"("MsgTitle":"","LocaleMsgTitles":{},"Link":""}]})")},
        {"pullmail", "callbackPullMail",
         [&] {
             // Read from the server when the row runs, before "claimmail" in the next row can
             // change the mail.
             return JsonText({{"mailList", server.GetPlayer().mails}});
         }},
        {"claimmail?mailId=welcome", "callbackClaimMail", is(R"({"result":true,"mailId":"welcome"})")},
        {R"(sendcomplainmsg?msg={"Message":{"Message":"Help"}})", "callbackSendComplainMsg",
         is(R"({"result":true})"),
         [&] {
             // The size is checked first because this is polled before the message has arrived,
             // when there is no element 0 to look at.
             return server.GetPlayer().supportChat.size() == 1 &&
                    server.GetPlayer().supportChat[0]["Message"] == "Help";
         }},
        {"pullcomplainmsg", "callbackPullComplainMsg",
         [&] { return holds("mailList", server.GetPlayer().supportChat); }},
        {"likeus?url=https://example.com/us&title=1",
         "",
         {},
         [&] { return links == Texts{"https://example.com/us"}; }},
        // The store's link is not one that leaves the app.
        {"rateus?url=a.b#c d", "", {}, [&] { return links == Texts{"https://example.com/us"}; }},
        {"sendnotification?id=1&delayMs=abc&title=Hi&message=Come",
         "",
         {},
         [&] { return tray == Texts{"Hi: Come"}; }},
        {"clearnotifications", "", {}, [&] { return tray.empty(); }},
        {"enablevibrate", "", {}, [&] { return vibrator.Calls("Connect").size() == 1; }},
        {"vibrate?duration=40", "", {}, [&] { return vibrator.Calls("Vibrate") == Json::parse("[[40]]"); }},
        {"disablevibrate", "", {}, [] { return !HapticsManager::Avaiable(); }},
        {"notifyprogress?step=EnterLobby&progress=0.5",
         "",
         {},
         [&] { return Fired(NotifyTypes::H5GameStartLoadAsset) == 1; }},
        {"notifyaction?type=UseBoost",
         "",
         {},
         [&] { return Fired(NotifyTypes::GameUseBoost, "console") == 1; }},
        {"requestTimestamp?flow=WebviewLoadFinished", "callbackRequestTimestamp",
         [] {
             // Doubled braces stand for single ones in a format string. The timestamp is sent as a
             // quoted string, not as a number.
             return fmt::format(R"({{"flow":"WebviewLoadFinished","timestamp":"{}"}})",
                                Host().GetFlowTimestamp("WebviewLoadFinished"));
         }},
        {"hasnewdlc?id=pack", "callbackHasNewDLC", is(R"({"result":true,"id":"pack"})")},
        {"downloaddlc?id=pack", "callbackDownloadDLC", is(R"({"error":"","id":"pack","progress":"0"})"),
         [] { return DLCPackage::Find("console", "pack")->IsDownloaded(); }},
        {"unzipdlc?id=pack", "callbackUnzipDLC", is(R"({"result":true,"id":"pack"})")},
        {"isdlcfloderexist?id=pack", "callbackIsDLCFloderExist", is(R"({"result":true,"id":"pack"})")},
        {"crashlytics?msg=Oops",
         "",
         {},
         [] {
             // The recorded calls are compared as one JSON text, so a second exception would fail
             // as well.
             return JsonText(StandInOf<FirebaseStandIn>().Calls("RecordException")) ==
                    R"([["Exception","Oops"]])";
         }},
        {"getrecommendlist", "callbackGetRecommendList",
         [&] { return table(GameCenterModule::Instance().GetRecommendList("console")); }},
        {"servertime", "callbackServerTime",
         [&] { return holds("timestamp", std::to_string(Api().GetServerTime())); }},
        {"selectstorage?server=true",
         "",
         {},
         [] { return Block<StorageHome>().Home() == R"({"from":"server"})"; }},
        {"reload", "", {}, landings(2)},
        {"jumptogame?scheme=console", "", {}, landings(3)},
        {"applicationquit", "", {}, [&] { return engine->QuitRequested(); }},
        {"backtogamecenter",
         "",
         {},
         [&] { return hubVisits == Texts{""} && Fired(NotifyTypes::ExitLobby, "console") == 2; }},
    };

    // The clock stands still from here on, so that the times in the replies can be told exactly.
    frameSeconds = 0;
    // The names sent are gathered to be compared with the host's own command table after the loop.
    Texts sent, commands;
    for (const auto& [line, function, json, effect] : rows) {
        SCOPED_TRACE(line);
        // Keeps the part before the question mark; a line without arguments is kept whole.
        sent.push_back(Split(line, '?')[0]);
        Post(line);
        // The effect comes first: a reply may depend on it, as with an ad that has to be finished.
        ASSERT_TRUE(!effect || RunUntil(effect));
        // Once the game is left there is no page to read replies from. The name was added to the
        // list before this point, so the last command still counts; if an earlier row closed the
        // page, the names of the skipped rows would be missing from the comparison below.
        if (!Host().GetWebView()) break;
        // A silent command has nothing to wait for, so its page is read directly after the effect.
        ASSERT_TRUE(function.empty() || RunUntilJs("received.length > 0"));
        const Texts heard = Heard();
        EXPECT_EQ(heard, json ? Texts{function + "(" + json() + ")"} : Texts());
    }

    for (const auto& command : CorvaneBridge::Commands()) commands.emplace_back(command.path);
    // A command added to the host without a row here fails this, and so does a row for a command
    // that no longer exists.
    EXPECT_THAT(sent, testing::UnorderedElementsAreArray(commands));
    // The two ads played above must be reported with the game's scheme and their kind.
    EXPECT_TRUE(Reported({R"("console")", R"("RV")"}));
    EXPECT_TRUE(Reported({R"("console")", R"("Interstitial")"}));
}

TEST_F(BridgeCommandsTest, TheConsoleHasAButtonForEveryCommand) {
    ASSERT_TRUE(Play("console"));
    Texts commands;
    for (const auto& command : CorvaneBridge::Commands()) commands.emplace_back(command.path);
    // The page's array comes back as text joined by commas, hence the split. The button captions
    // must be the bare command paths.
    EXPECT_THAT(Split(Js("[...document.querySelectorAll('.buttons button')].map(b => b.textContent)"), ','),
                testing::UnorderedElementsAreArray(commands));
}

TEST_F(BridgeCommandsTest, MissingOrUnsafeArgumentsDoNothingAndMostlySayNothing) {
    ASSERT_TRUE(Play("console"));
    // Vibration is enabled first, so the two bad durations are ignored for their values and not
    // because it is off. 2147483648 is one more than a signed 32-bit number can hold. Several
    // other lines lack one argument, such as the title of "likeus" or the message of
    // "sendnotification".
    for (const char* line : {"enablevibrate",
                             "selectstorage?server=true",
                             "requestTimestamp",
                             "notifyprogress?step=LandLobby",
                             "notifyaction?type=passlevel",
                             "costbriskocoin",
                             "costbriskocoin?briskocoin=-5",
                             "costbriskocoin?briskocoin=abc",
                             "costbriskocoin?briskocoin=2147483648",
                             "claimmail",
                             "sendcomplainmsg",
                             "likeus?url=https://example.com",
                             "likeus?url=file:///etc/passwd&title=1",
                             "likeus?url=mailto:a@b.c&title=1",
                             "rateus",
                             "sendnotification?id=1&delayMs=0&title=Hi",
                             "vibrate?duration=0",
                             "vibrate?duration=x",
                             "sendevent?type=unknown&bi=stray",
                             "sendevent?type=commonMonetizationAdEvent&bi=[\"stray\"]"})
        EXPECT_THAT(Send(line), IsEmpty()) << line;
    // These do answer, with a failure, except for the last, which is valid and silent; its report
    // is checked at the end of the test.
    Expect({{"jumptogame", R"(callbackJumpToGame({"result":false}))"},
            {"jumptogame?scheme=nothing", R"(callbackJumpToGame({"result":false}))"},
            {"sendcomplainmsg?msg={", R"(callbackSendComplainMsg({"result":false}))"},
            {R"(sendevent?type=commonMonetizationAdEvent&bi={ "a": 1 })", ""}});

    // A sum of unsigned counts is zero only if every one is, so none of the three requests reached
    // the server.
    EXPECT_EQ(server.Count("CUseBriskoCoin") + server.Count("CClaimMail") +
                  server.Count("CSendUserComplainMessage"),
              0U);
    // The one event is the landing from playing the game; neither the progress line without a
    // value nor the lower-case action adds another.
    EXPECT_EQ(Fired(NotifyTypes::LandLobby) + Fired(NotifyTypes::GamePassLevel), 1);
    EXPECT_EQ(links.size() + tray.size() + vibrator.Calls("Vibrate").size(), 0U);
    EXPECT_FALSE(Reported({"stray"}));
    // This event is parsed and written anew under its type, so the spaces sent are gone, whereas a
    // "gameEvent" is reported with its text unchanged.
    EXPECT_TRUE(Reported({R"({"commonMonetizationAdEvent":{"a":1}})"}));
}

TEST_F(BridgeCommandsTest, RefusalsAndEmptyListsAnswerOrStaySilentAsGamesExpect) {
    ASSERT_TRUE(Play("console"));
    // Without mails "pullmail" stays silent, where the full table above gets a list.
    server.EditPlayer([](Player& player) { player.mails.clear(); });
    // The first "getbagdata" is refused with 0 and the second tells the server's 200. Spending 201
    // is then more than there is, while spending 0 is allowed, unlike leaving the amount out.
    Expect(
        {{"getbagdata", R"(callbackGetBagData({"result":false,"briskocoin":"0"}))"},
         {"getbagdata", R"(callbackGetBagData({"result":true,"briskocoin":"200"}))"},
         {"costbriskocoin?briskocoin=201", R"(callbackCostBriskoCoin({"result":false,"briskocoin":"200"}))"},
         {"costbriskocoin?briskocoin=0", R"(callbackCostBriskoCoin({"result":true,"briskocoin":"200"}))"},
         {"getadconfig", R"(callbackGetAdConfig({"result":false}))"},
         {"pullmail", ""},
         {"claimmail?mailId=none", R"(callbackClaimMail({"result":false}))"},
         {"pullcomplainmsg", R"(callbackPullComplainMsg({"result":true}))"}});

    // From here on every request fails, so this has to follow the exchanges that need a working
    // server. Two commands pass the failure on as a false result and two stay silent.
    server.Inject({.kind = Fault::Error, .value = 1, .times = Fault::kAlways});
    Expect({{"pullannouncement", ""},
            {"pullmail", ""},
            {"pullcomplainmsg", R"(callbackPullComplainMsg({"result":false}))"},
            {"sendcomplainmsg?msg={}", R"(callbackSendComplainMsg({"result":false}))"}});
}

// An answer without a bag says nothing about the balances, so nothing is stored, reported or told as zero.
TEST_F(BridgeCommandsTest, ASpendAnswerWithoutABagLeavesTheWalletAsItWas) {
    ASSERT_TRUE(Play("console"));
    server.EditPlayer([](Player& player) { player.spinCoins = 4; });
    // Asking twice brings the server's balances into storage, which gives the test known values of
    // 200 and 4 to compare with.
    Expect({{"getbagdata", R"(callbackGetBagData({"result":false,"briskocoin":"0"}))"},
            {"getbagdata", R"(callbackGetBagData({"result":true,"briskocoin":"200"}))"}});
    const auto& bag = Block<StorageBrisko>();
    const auto balances = [&] { return std::pair(bag.DiamondInWallet(), bag.SpinCoinInWallet()); };
    ASSERT_EQ(balances(), std::pair(uint64_t{200}, uint64_t{4}));

    // The request succeeds, but its body is an empty message without a bag.
    server.Inject(
        {.route = "CUseBriskoCoin", .kind = Fault::Error, .value = 0, .body = Encode(pb::SUseBriskoCoin())});
    // The spend is told as successful, yet the amount stays 200 and not 170, since the answer gave
    // no new balance.
    Expect(
        {{"costbriskocoin?briskocoin=30", R"(callbackCostBriskoCoin({"result":true,"briskocoin":"200"}))"}});
    EXPECT_EQ(balances(), std::pair(uint64_t{200}, uint64_t{4}));
    EXPECT_FALSE(Reported({"EXPEND_GAME"}));
    // The game's own spend event is still sent once, although no expense is reported.
    EXPECT_EQ(Fired(NotifyTypes::GameCostBriskocoin, "console"), 1);
}

TEST_F(BridgeCommandsTest, InterstitialsSpareTheFirstTenMinutesOfTheDayAndVips) {
    ASSERT_TRUE(Play("console"));
    ASSERT_TRUE(RunUntilAdsAreReady());
    // Waiting for ads needs a running clock, so it is stopped only now. From here the time since
    // login stays exact to the millisecond.
    frameSeconds = 0;
    // Ten minutes are 600,000 ms: one less is too early, the exact value is enough. A login time
    // in the future, here the negative case, counts as too early too.
    for (const auto& [sinceLogin, ready] : {std::pair(599'999, false), {600'000, true}, {-599'999, false}}) {
        Block<StorageBrisko>().AdDailyFirstLoginTime.Set(Time::UnixMs() - sinceLogin);
        Expect(
            {{"isinterstitialready", fmt::format(R"(callbackIsInterstitialReady({{"result":{}}}))", ready)}});
    }
    // A login time of 0 is long past, so only the VIP status can hold the ad back.
    Block<StorageBrisko>().AdDailyFirstLoginTime.Set(0);
    Port<IVipStatus>::Plug<Vip>();
    Expect({{"isinterstitialready", R"(callbackIsInterstitialReady({"result":false}))"},
            {"playinterstitial", ""}});
    EXPECT_FALSE(Mediation().IsShowing());
}

TEST_F(BridgeCommandsTest, AnUploadIsStoredWholeOrNotAtAllAndNeverChangesWhoThePlayerIs) {
    ASSERT_TRUE(Play("console"));
    const std::string stored = R"(callbackUploadStorage({"result":true}))";
    const std::string refused = R"(callbackUploadStorage({"result":false}))";
    const auto& common = Block<StorageCommon>();
    // Read through a function so that the same four identifiers can be taken before and after the
    // uploads.
    const auto identity = [&] {
        return std::tuple(common.PlayerId(), common.DeviceId(), common.FacebookId(), common.AppleAccountId());
    };
    const auto before = identity();

    // An upload is accepted or refused as a whole. An empty "tandri" is stored as an empty text,
    // but an empty "common" is refused. In the refused lines valid parts stand beside a bad one,
    // such as an array, a cut-off object or a field of the wrong type, and none of those valid
    // parts may be stored.
    Expect(
        {{R"(uploadstorage?home={"a":1}&tandri={"b":2})", stored},
         {"uploadstorage?tandri=", stored},
         {R"(uploadstorage?common={"PLAYERID":9,"playerId":9,"deviceId":"x","facebookId":"x","appleAccountId":"x","name":"Kim"})",
          stored},
         {R"(uploadstorage?common={"name":"Bad"}&home={}&velmora=[1])", refused},
         {"uploadstorage?home={}&tandri={", refused},
         {"uploadstorage?home={}&common=", refused},
         {R"(uploadstorage?home={}&common={"name":"Bad","installedAt":[]})", refused}});
    EXPECT_EQ(identity(), before);
    // The name was taken from the same object whose identifiers were ignored; "Bad" from the
    // refused uploads never arrived.
    EXPECT_EQ(common.Name(), "Kim");
    // Still the value of the first upload: later accepted lines did not mention it, and the
    // refused ones tried to replace it with an empty object.
    EXPECT_EQ(Block<StorageHome>().Home(), R"({"a":1})");
    EXPECT_EQ(Block<StorageTandri>().Tandri(), "");

    // Held in a named variable so that the limit lasts to the end of the test. With it in force
    // the upload cannot be written and has to be refused.
    const FileSizeLimit fullDisk(1);
    Expect({{R"(uploadstorage?home={"a":2})", refused}});
}

}  // namespace
}  // namespace brisko

/*
 * Checks how remote values become the player's test group, ad thresholds, ad configuration and
 * predicted purchase type, and what is left of them after a bad reply or a restart. Values come in
 * by two ways: Fetch puts JSON where the packaged configuration is read and runs a whole fetch,
 * while the test server answers the requests for groups, configurations and player properties. The
 * objects under test are singletons, so state builds up within a test and the order of its steps
 * matters. Each test calls Boot first, and those that need a known player then call LogIn.
 */
#include "platform/services/remote_config.h"

#include <thread>

#include "analytics/remote/ad_logic_model.h"
#include "analytics/remote/changeable_config.h"
#include "analytics/remote/firebase_state.h"
#include "analytics/remote/player_properties_manager.h"
#include "proto/account.pb.h"
#include "proto/personas_api.pb.h"
#include "tests/analytics/analytics_test.h"

namespace brisko {
namespace {

using testing::ElementsAre;
using enum PlayerPurchaseType;

class RemoteConfigTest : public AnalyticsTest {
protected:
    static ChangeableConfig& Config() { return ChangeableConfig::Instance(); }
    static PlayerPropertiesManager& Properties() { return PlayerPropertiesManager::Instance(); }

    // From another thread, as Firebase's start-up does; `meanwhile` runs before the fetch is handled.
    void Fetch(
        std::string_view values, const Action& meanwhile = [] {}) {
        AddResource(PackagedRemoteConfig::kPath, values);
        // Declared before the thread, whose destructor joins it, so the flag outlives the thread
        // even when the assertion below returns early.
        bool completed = false;
        const std::jthread firebase([&] {
            FirebaseState::Instance().Initialized = true;
            Config().FetchDataAsync(true, [&] { completed = true; });
        });
        meanwhile();
        // The callback has to come for a failed fetch too, or the test that passes broken JSON
        // would stop here.
        ASSERT_TRUE(RunUntil([&] { return completed; }));
        Settle();
    }
};

TEST_F(RemoteConfigTest, TheFetchedGroupIsPutToTheBackendWhichHasTheLastWord) {
    Boot();
    EXPECT_FALSE(Config().FetchDataAsync(false));
    LogIn();
    // The server answers with another group than the one it was sent, so the checks can tell which
    // of the two is kept.
    server.EditKnobs([](Knobs& knobs) { knobs.testGroup = "adjusted"; });
    Fetch(R"({"group":"fetched","marketing_purchase_probability_most_likely":true})");
    EXPECT_EQ(Received<pb::CGetTestGroups>().at(0).group_id(), "fetched");
    EXPECT_EQ(Config().GetGroups(), "adjusted");
    // The match is exact: the partner hears of the adjusted group alone, never of the fetched one.
    EXPECT_THAT(tracked, ElementsAre("log prediction_payer", "partner abtests=adjusted"));
    EXPECT_TRUE(Logged("Remote data loaded and ready"));
}

TEST_F(RemoteConfigTest, TheFetchedGroupNeverReplacesOneSetMeanwhile) {
    Boot();
    Fetch(R"({"group":"fetched"})", [] { Config().SetGroupId("login"); });
    EXPECT_EQ(Config().GetGroups(), "login");
}

TEST_F(RemoteConfigTest, GroupsAreRememberedButNotReadBack) {
    Boot();
    // "1" is part of "12" but still a group of its own, while the second "12" is a duplicate, so
    // the list ends as "12,1".
    for (const char* group : {"12", "1", "12"}) Config().SetGroupId(group);
    Reboot();
    EXPECT_TRUE(Config().IsTargetPlayer());
    EXPECT_EQ(Config().GetGroups(), "");
    Config().SetGroupId("");
    EXPECT_FALSE(Config().IsTargetPlayer());
    EXPECT_EQ(Config().GetGroupsAll(), "12,1");
}

TEST_F(RemoteConfigTest, ThresholdsMergeByCountryAndABadTableChangesNothing) {
    constexpr float kDefault = 0.97f;
    Boot();
    // Lower case on purpose: the tables below write their countries in capitals, and "US" must
    // still be found.
    Common().Country.Set("us");
    // Each step starts from what the earlier ones left. DE alone doesn't concern this player,
    // OTHERS gives 2 and US then beats it with 3. The 4 is not taken, because the bad FR entry
    // spoils its whole table. In the last step US has no usable android part, and the result is
    // the default, not the 2 of OTHERS.
    const std::pair<const char*, float> steps[] = {
        {R"({"DE":{"android":{"thresholds":[5]}}})", kDefault},
        {R"({"OTHERS":{"android":{"thresholds":[2]}}})", 2},
        {R"({"US":{"android":{"thresholds":[3]}}})", 3},
        {R"({"US":{"android":{"thresholds":[4]}},"FR":7})", 3},
        {R"({"FR":null})", 3},
        {R"({"US":{"ios":{"thresholds":[6]},"android":null}})", kDefault},
    };
    for (const auto& [table, first] : steps) {
        Fetch(fmt::format(R"({{"taichi_configs":{}}})", table));
        EXPECT_EQ(Config().GetTaichiAC25Config().thresholds.at(0), first) << table;
    }
}

TEST_F(RemoteConfigTest, ARemoteValueBeatsItsDefaultAndOutlivesAFailedFetch) {
    Boot();
    EXPECT_EQ(Config().AddChangeableConfig("colour", "red"), "red");
    EXPECT_EQ(Config().AddChangeableConfig("size", ""), std::nullopt);
    Fetch(R"({"colour":"blue"})");
    // This can't be parsed, so the fetch fails, and "blue" from the fetch before it must stay.
    Fetch("no JSON");
    EXPECT_TRUE(Logged("Fetch failed for unknown reason"));
    EXPECT_EQ(Config().GetRemoteStringValue("colour"), "blue");
    EXPECT_EQ(Config().GetRemoteStringValue("size"), std::nullopt);
}

TEST_F(RemoteConfigTest, TheGamesConfigurationNeedsNoLoginAndOutlivesBadReplies) {
    Boot();
    server.SetConfig("", R"({"ads":1})");
    // The skips let the first reply through, so a good configuration is already there when the
    // errors come. The second error carries the code for success and must not pass for a
    // configuration either.
    server.Inject({.route = "CGetConfig", .kind = Fault::Error, .value = pb::PARAMETER_ERROR, .skip = 1});
    server.Inject({.route = "CGetConfig", .kind = Fault::Error, .value = pb::SUCCESS, .skip = 2});
    for (int i = 0; i < 3; ++i) {
        AdLogicModel::Instance().GetRemotoConfig();
        Settle();
        EXPECT_EQ(AdLogicModel::Instance().ADRemoteConfigOriginJson(), R"({"ads":1})") << i;
    }
    EXPECT_TRUE(Logged("CGetConfig Error ParameterError"));
}

TEST_F(RemoteConfigTest, PlayerPropertiesGoUpComeDownAndAreKept) {
    Boot();
    LogIn();
    Common().Marketing.Campaign.Set("spring");
    Properties().ManualUpload();
    Settle();
    EXPECT_EQ(Properties().PlayerProperties().source_campaign(), "");

    std::vector<bool> results;
    // The second call comes while the first still waits for its reply. It is turned down at once,
    // so its false is recorded before the first call's true, and only one request goes out.
    for (int i = 0; i < 2; ++i) Properties().Sync([&](bool ok) { results.push_back(ok); });
    Settle();
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_EQ(server.Count("CGetPersonas"), 1u);

    Reboot();
    Properties().Load();
    EXPECT_EQ(Properties().PlayerProperties().source_campaign(), "spring");
    EXPECT_EQ(Properties().PlayerProperties().player_id(), server.GetPlayer().id);
    Prefs().SetString("PlayerPropertiesPb", "CgU=");
    Properties().Load();
    EXPECT_EQ(Encode(Properties().PlayerProperties()), "");
}

TEST_F(RemoteConfigTest, ACampaignLookupAlwaysEndsInItsCallback) {
    Boot();
    Common().Marketing.Campaign.Set("Summer Sale 2");
    // The hyphen keeps "sale-2" from being part of "Summer Sale 2". Its 2 would give
    // HIGH_POSSIBILITY_TO_PAY, as the last test shows, so a looser match would fail here.
    const std::pair<const char*, PlayerPurchaseType> cases[] = {
        {R"({"sale-2":2,"summer":0,"mer":"x","SUMMER sale":"3","sale":4})", LOW_POSSIBILITY_TO_PAY},
        {R"({"winter":2})", UNKNOWN},
        {"", UNKNOWN},
        {"[2]", UNKNOWN},
        {"{", UNKNOWN},
    };
    for (const auto& [config, expected] : cases) {
        server.SetConfig("campaigns_group", config);
        // Empty again for each case: a callback that never came leaves no value, which is not
        // equal to UNKNOWN.
        std::optional<PlayerPurchaseType> type;
        Properties().FetchMarketingOverrides([&](PlayerPurchaseType found) { type = found; });
        Settle();
        EXPECT_EQ(type, expected) << config;
    }
}

TEST_F(RemoteConfigTest, RevenueBeatsTheCampaignWhichBeatsTheRemotePrediction) {
    Boot();
    LogIn();
    Fetch(R"({"purchase_probability_middle":true,"purchase_probability_least_likely":true})");
    Properties().Init();
    Settle();
    EXPECT_EQ(Properties().GetPlayerPurchaseType(), LOW_POSSIBILITY_TO_PAY);

    // Runs the app on until the next regular sync is due, then lets the replies arrive before the
    // type is read.
    const auto afterNextSync = [&] {
        Step(1, 120);
        Settle();
        return Properties().GetPlayerPurchaseType();
    };
    Common().Marketing.Campaign.Set("spring");
    server.SetConfig("campaigns_group", R"({"spring":2})");
    EXPECT_EQ(afterNextSync(), HIGH_POSSIBILITY_TO_PAY);
    EXPECT_EQ(Common().AdsPredictUserGroup(), 2);
    server.SetConfig("campaigns_group", "");
    EXPECT_EQ(afterNextSync(), HIGH_POSSIBILITY_TO_PAY);
    // One update in all for both syncs: the second left the type as it was and had nothing to
    // send.
    EXPECT_EQ(server.Count("CUpdatePersonas"), 1u);

    Common().RevenueUSDCents.Set(99);
    // The campaign's entry is back, so PAID has to win against a prediction that is there, not
    // merely fill a gap.
    server.SetConfig("campaigns_group", R"({"spring":2})");
    EXPECT_EQ(afterNextSync(), PAID);
    EXPECT_TRUE(RunUntilServerHas("CUpdatePersonas", 2));
}

}  // namespace
}  // namespace brisko

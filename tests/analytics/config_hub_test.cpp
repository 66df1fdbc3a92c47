/*
 * Checks how the hub chooses the text that adconfig's tables are read from: a pinned group, the
 * group that the server assigned, or the packaged file. Each text carries a telling id in its
 * common row, so LoadedId shows which one won. Fetch sets up the server and runs a request to its
 * end, Pin writes a pin straight into the common storage, and StoreCache writes the preference
 * that a later run would read. The tests combine these to cover versions, expiry, damaged caches
 * and bad texts.
 */
#include "analytics/hub/adconfig_config_manager.h"
#include "analytics/hub/config_hub_manager.h"
#include "framework/data/rijndael_manager.h"
#include "framework/events/event_manager.h"
#include "framework/events/sdk_events.h"
#include "platform/crypto/encoding.h"
#include "proto/remote_config.pb.h"
#include "protocol/json_view.h"
#include "tests/analytics/analytics_test.h"

namespace brisko {
namespace {

constexpr int kPackaged = 1;  // The id of the packaged common row.

// A configuration that can be told by the id of its common row.
std::string Text(int id) {
    // Doubled braces are fmt's escape for single ones. All five tables are present because a text
    // that lacks one is refused as a whole, as ABadTextLeavesNoMixOfTables shows.
    return fmt::format(
        R"({{"common":[{{"id":{}}}],"configrewardad":[],"configinterstitialad":[],"bonus":[],"country":[]}})",
        id);
}

class ConfigHubTest : public AnalyticsTest {
protected:
    static ConfigHubManager& Hub() { return ConfigHubManager::Instance(); }
    static adconfigConfigManager& Ads() { return adconfigConfigManager::Instance(); }
    // Not a plain read: with an operation other than None, GetConfig may store a pin. An empty
    // common table makes at(0) throw.
    static int LoadedId(CacheOperate op = CacheOperate::None, int64_t durationMs = -1) {
        return Ads().GetConfig<adconfig::Common>(op, durationMs).at(0).id;
    }

    // Puts the player in `group` and fetches. Group n has the text Text(100 * version + n).
    void Fetch(uint32_t group, uint32_t version = 1) {
        // Offers groups 0 to 9 whichever is assigned, so a pinned group can be fetched beside the
        // player's own. Version 3 gives group 2 the id 302.
        server.EditKnobs([&](Knobs& knobs) {
            auto& segment = knobs.segments["adconfig"] = {.playerGroup = group, .version = version};
            for (int id = 0; id < 10; ++id) segment.jsonByGroup[id] = Text(100 * version + id);
        });
        Hub().DebugCacheGetRemote();
        Settle();
    }

    // Starts the pin at the present time of the test clock, so tests move that clock to make it
    // expire. A duration of 0 does not run out.
    static void Pin(int group, int64_t durationMs, int version = 1) {
        const auto pin = std::make_shared<StorageConfigHub>();
        pin->Module.Set("adconfig");
        pin->UserGroup.Set(group);
        pin->VersionAndroid.Set(version);
        pin->CreateTime.Set(Engine::Current().Options().clock->UnixMs());
        pin->Duration.Set(durationMs);
        Common().ConfigHub.Set("adconfig", pin);
    }

    // Uses the form in which the hub stores its cache: JSON, encrypted, then Base64. The first
    // test undoes the same steps to read what the hub wrote.
    static void StoreCache(const Json& cache) {
        Prefs().SetString(
            "ConfigHub_adconfig",
            crypto::Base64Encode(RijndaelManager::Instance().EncryptStringToBytes(JsonText(cache))));
    }

    // Equals what the hub stores after fetching group 2 in version 1. The first test compares the
    // two as text, so the order of the members matters as well as their values.
    static Json CacheOfGroupTwo() {
        Json cache = Json::parse(R"({"Guid":"adconfig","GroupIdSpecified":2,"Groups":{"2":{
            "MetaData":{"VersionIOS":1,"VersionAndroid":1,"GroupId":2}}}})");
        cache["Groups"]["2"]["JsonData"] = Text(102);
        return cache;
    }

    void BootAndLogIn() {
        Boot();
        LogIn();
    }
};

TEST_F(ConfigHubTest, ALoginFetchesThePlayersGroupWhichTheNextRunLoadsOffline) {
    server.EditKnobs([](Knobs& knobs) {
        knobs.segments["adconfig"] = {.playerGroup = 2, .jsonByGroup = {{2, Text(102)}}};
        knobs.campaignTypeCode = 5;
    });
    Boot();
    // No module has a status until its tables are first asked for or fetched.
    EXPECT_TRUE(Hub().GetStatusInfo().empty());
    Hub().AutoSync = true;
    Hub().Init();
    // Nobody is logged in yet, so this fetch fails and the packaged tables stay. It also leaves
    // the report "42 not login" that is looked for below.
    Settle();
    EXPECT_TRUE(Logged("### SGetSegmentationConfig response Error ###"));
    EXPECT_EQ(LoadedId(), kPackaged);
    EXPECT_FALSE(Ads().IsRemote());

    LogIn();
    EXPECT_EQ(LoadedId(), 102);
    EXPECT_EQ(Common().CampaignTypeCode(), 5);
    EXPECT_EQ(Common().RemoteGroupIdDatas.At("adconfig"), 2u);
    std::vector<std::string> reports;
    for (const Sdk& event : Queued(Sdk::kCommonGameEvent)) {
        const auto& game = event.common_game_event();
        reports.push_back(
            fmt::format("{} {}", int{game.common_game_event_type()}, fmt::join(game.params(), ",")));
    }
    EXPECT_THAT(reports, testing::IsSupersetOf({"42 not login", "43 adconfig,2"}));
    const std::string stored = crypto::Base64Decode(Prefs().GetString("ConfigHub_adconfig")).value();
    EXPECT_EQ(RijndaelManager::Instance().DecryptStringFromBytes(stored), JsonText(CacheOfGroupTwo()));

    server.ClearRequests();
    Reboot();
    LogIn();
    // The second run sends no request, so its 102 can only come from the stored cache.
    EXPECT_EQ(server.Count("CGetSegmentationConfig"), 0u);
    EXPECT_EQ(LoadedId(), 102);
    EXPECT_TRUE(Ads().IsRemote());
    EXPECT_EQ(Hub().GetStatusInfo().at("adconfig"), "2");
}

TEST_F(ConfigHubTest, AGroupIsRefusedBelowTheMinimumOrTheCachedVersion) {
    BootAndLogIn();
    // Version 0 is below the minimum, so the packaged tables stay. Group 2 goes to 3, refuses 2
    // and takes 4. Group 3 may begin at 1, since versions are compared within a group. Then group
    // 2 at 3 is below its cached 4, so group 3 stays loaded with 103, while an equal 4 is accepted
    // and gives 402.
    const struct {
        uint32_t group, version;
        int loaded;
    } steps[] = {{2, 0, kPackaged}, {2, 3, 302}, {2, 2, 302}, {2, 4, 402},
                 {3, 1, 103},       {2, 3, 103}, {2, 4, 402}};
    for (const auto& [group, version, loaded] : steps) {
        Fetch(group, version);
        EXPECT_EQ(LoadedId(), loaded) << "group " << group << " version " << version;
    }
}

TEST_F(ConfigHubTest, AnIncompleteAnswerChangesNothingButIsAnnounced) {
    BootAndLogIn();
    int updates = 0;
    EventManager::Instance().Subscribe<ConfigHubUpdatedEvent>([&](const auto&) { ++updates; });
    // Gives adconfig a group and a text but no version, and names a module, shop, that is not
    // registered.
    Json answer = Json::parse(R"({"GroupIdData":{"adconfig":2,"shop":1},"VersionCode":{"shop":{}}})");
    answer["ConfigData"]["adconfig"] = Text(102);
    // This body takes the place of the complete answer that Fetch sets up, which would have loaded
    // 102.
    server.Inject({.route = "CGetSegmentationConfig",
                   .kind = Fault::Error,
                   .body = Encode(FromJsonView<pb::SGetSegmentationConfig>(answer).value())});
    Fetch(2);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(LoadedId(), kPackaged);
    EXPECT_TRUE(Logged("ConfigHub -> the shop is unregister when initial from server."));
    // The assigned group is recorded even for a module that the hub does not know.
    EXPECT_EQ(Common().RemoteGroupIdDatas.At("shop"), 1u);
}

TEST_F(ConfigHubTest, APinnedGroupIsFetchedBesideTheAssignedOneAndHoldsUntilItExpires) {
    BootAndLogIn();
    Fetch(2);
    const int64_t pinnedAt = clock->UnixMs();
    Pin(7, 60'000);
    Hub().LoadConfig("adconfig");
    // Group 7 has not been fetched yet. The pin still wins, so the packaged tables are used rather
    // than the cached group 2.
    EXPECT_EQ(LoadedId(), kPackaged);
    EXPECT_EQ(Hub().GetStatusInfo().at("adconfig"), "7");

    Fetch(2);
    EXPECT_EQ(LoadedId(), 107);
    // The pin decides what is loaded but does not touch the assignment, so the two groups differ
    // from here on.
    EXPECT_EQ(Hub().GetGroupIdSpecified("adconfig"), 2);
    EXPECT_TRUE(Ads().IsGroupIdChanged(true));
    server.ClearRequests();
    Fetch(2);
    EXPECT_EQ(server.Count("CGetSegmentationConfig"), 1u);

    // The pin is 60,000 ms old with nothing left, yet it still holds. One millisecond later
    // LoadConfig removes it and returns to the assigned group, whose text is still cached, so no
    // fetch is needed.
    clock->SetUnixMs(pinnedAt + 60'000);
    EXPECT_EQ(Hub().DebugCacheL2Get(0),
              "cache:[adconfig - version<i(0)/a(1)> group<current(7)/remote(2)/cache(7)> left<0>]");
    clock->Advance(0.001);
    Hub().LoadConfig("adconfig");
    EXPECT_EQ(LoadedId(), 102);
    EXPECT_TRUE(Common().ConfigHub.empty());
}

TEST_F(ConfigHubTest, RegistrationDropsPinsThatAreOutOfDateOrUnknown) {
    Boot();
    StoreCache(CacheOfGroupTwo());
    // The stored cache holds only group 2, yet a pin to group 1 is kept too. Group 3 is unknown,
    // and version 0 is out of date.
    const struct {
        int group, version;
        bool kept;
    } cases[] = {{1, 1, true}, {2, 1, true}, {3, 1, false}, {1, 0, false}};
    for (const auto& [group, version, kept] : cases) {
        Pin(group, 0, version);
        // A million seconds pass without effect, since a duration of 0 sets no end.
        clock->Advance(1e6);
        Ads().Init();
        EXPECT_EQ(Common().ConfigHub.ContainsKey("adconfig"), kept) << group << " version " << version;
    }
}

TEST_F(ConfigHubTest, AskingForATableMayPinTheCurrentOrTheAssignedGroup) {
    BootAndLogIn();
    Fetch(2);
    // A duration of 0 makes no pin, hence the creation time of -1. With -1 the current group 2 is
    // pinned for good.
    LoadedId(CacheOperate::UseCache, 0);
    EXPECT_EQ(Ads().GetCacheCreateTime(), -1);
    LoadedId(CacheOperate::UseCache, -1);
    Fetch(3);
    // The assignment is now 3, but UseCache respects the existing pin: it neither moves to group 3
    // nor shortens the pin to 5 ms. UpdateCache replaces it with the assigned group.
    EXPECT_EQ(LoadedId(CacheOperate::UseCache, 5), 102);
    EXPECT_THAT(Ads().GetCacheString(), testing::EndsWith("cache(2)> left<permanent>]"));
    EXPECT_EQ(LoadedId(CacheOperate::UpdateCache, 1000), 103);
    EXPECT_EQ(Ads().GetCacheGroupId(false), 3);
    EXPECT_THROW(LoadedId(static_cast<CacheOperate>(3)), std::out_of_range);
}

TEST_F(ConfigHubTest, ADamagedOrOutdatedCacheCountsAsNone) {
    // The cache can be stored after the reboot because the hub reads it only when a table is first
    // asked for.
    const auto loadedFrom = [&](const char* patch) {
        Reboot();
        StoreCache(CacheOfGroupTwo().patch(Json::parse(patch)));
        return LoadedId();
    };
    // An empty patch is the control: the untouched cache loads, so the failures below come from
    // the patches alone.
    EXPECT_EQ(loadedFrom("[]"), 102);
    for (const char* path : {"/Guid", "/GroupIdSpecified", "/Groups", "/Groups/2/MetaData",
                             "/Groups/2/JsonData", "/Groups/2/MetaData/GroupId"}) {
        // A JSON patch ignores the value in a remove operation, so one format serves both.
        for (const char* op : {"remove", "replace"}) {
            EXPECT_EQ(
                loadedFrom(fmt::format(R"([{{"op":"{}","path":"{}","value":null}}])", op, path).c_str()),
                kPackaged);
            EXPECT_EQ(Hub().GetGroupIdSpecified("adconfig"), -1) << op << path;
        }
    }
    // Version 0 is below the minimum. Such a cache is not merely passed over: its preference is
    // deleted.
    EXPECT_EQ(loadedFrom(R"([{"op":"replace","path":"/Groups/2/MetaData/VersionAndroid","value":0}])"),
              kPackaged);
    EXPECT_FALSE(Prefs().HasKey("ConfigHub_adconfig"));

    Prefs().SetString("ConfigHub_adconfig", "bm8gY2lwaGVy");
    EXPECT_EQ(Hub().DebugCacheL1Get(0), "[adconfig] - null");
}

TEST_F(ConfigHubTest, ABadTextLeavesNoMixOfTables) {
    // In turn: a table name in the wrong case, a missing table, a table that is no array, and a
    // root that is no object. Each time all tables fall back together, which is why ConfigRewardAd
    // is checked too, and the metadata shows the packaged group 0.
    Boot();
    for (const std::string& bad :
         {ReplaceAll(Text(9), "common", "Common"), ReplaceAll(Text(9), "country", "x"),
          ReplaceAll(Text(9), R"("bonus":[])", R"("bonus":7)"), std::string("[]")}) {
        Ads().InitConfig(MetaData{1, 1, 9}, bad);
        EXPECT_EQ(LoadedId(), kPackaged) << bad;
        EXPECT_FALSE(Ads().GetConfig<adconfig::ConfigRewardAd>().empty());
        EXPECT_EQ(Ads().GetMetaData(), (MetaData{1, 1, 0}));
    }

    // Not even when there is nothing to fall back on.
    Ads().InitConfig(MetaData{1, 1, 5}, Text(5));
    // With the packaged file emptied, a refused text leaves the tables loaded before it in place,
    // so the id stays 5.
    AddResource("Config/UserGroup/adconfig.json", "");
    Ads().InitConfig(MetaData{1, 1, 9}, ReplaceAll(Text(9), R"("bonus":[])", R"("bonus":7)"));
    EXPECT_EQ(LoadedId(), 5);
    EXPECT_TRUE(Logged("Load Configs/UserGroup/adconfig error!"));
    EXPECT_FALSE(Ads().HasGroup(0));
}

TEST_F(ConfigHubTest, NullTablesAndRowsCountAsEmptyAndRowsGoOutUnderTheirOwnNames) {
    Boot();
    // Unlike table names, the names within a row are matched in any case. An unknown name is
    // ignored and a null row is left out, so one row remains, with defaults for the fields it did
    // not give.
    Ads().InitConfig(MetaData{1, 1, 9}, R"({"common":null,"configrewardad":[],"bonus":[],"country":[],
        "configinterstitialad":[null,{"placeid":4,"USERGROUP":[2],"other":1}]})");
    EXPECT_TRUE(Ads().GetConfig<adconfig::Common>().empty());
    EXPECT_EQ(JsonText(WriteJson(Ads().GetConfig<adconfig::ConfigInterstitialAd>())),
              R"([{"Id":0,"UserGroup":[2],"PlaceId":4,"Desc":null,"IsOpen":0}])");
}

TEST_F(ConfigHubTest, TheRegistryAndItsDebugOperations) {
    Boot();
    StoreCache(CacheOfGroupTwo());
    // A second manager for the same module name is refused, and the lists below still show one
    // entry.
    adconfigConfigManager twin;
    Hub().Register(twin);
    EXPECT_TRUE(Logged("register adconfig to config hub repeated."));
    EXPECT_EQ(Hub().DebugGroupList(), "Modules:\n0 - [adconfig]:\n");
    // Loads the stored cache and, with the default duration of -1, also pins its group. The L2
    // calls below remove that pin.
    LoadedId(CacheOperate::UseCache);
    EXPECT_EQ(Hub().DebugGroupList(), "Modules:\n0 - [adconfig]:(ios<1> android<1> group<2>)\n");
    EXPECT_EQ(Hub().DebugCacheL1Get(0),
              "[adconfig]\n(ios<1> android<1> group<2>) json:\n" + Text(102) + "\n");
    // Index 1 is past the only module, so the answer is the list of modules. For the L2 clear, -1
    // reaches every pin.
    EXPECT_EQ(Hub().DebugCacheL1Get(1), "Modules:\n0 - [adconfig]:cached\n");
    EXPECT_EQ(Hub().DebugCacheL1Clear(0), "[adconfig] cleared!");
    EXPECT_EQ(Hub().DebugCacheL1List(true), "Modules:\n0 - [adconfig]:null\n");
    EXPECT_EQ(Hub().DebugCacheL2Clear(-1), "remove cacheL2:[adconfig] - from debug\n");
    EXPECT_EQ(Hub().DebugCacheL2Clear(0), "the cacheL2 of adconfig is not exist");

    // Release takes the manager out of the registry, so the Unregister after it finds nothing and
    // only logs.
    Ads().Release();
    EXPECT_TRUE(Hub().GetStatusInfo().empty());
    Hub().Unregister(Ads());
    EXPECT_TRUE(Logged("unregister adconfig from config hub cannot be found."));
}

}  // namespace
}  // namespace brisko

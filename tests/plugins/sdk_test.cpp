#include "analytics/ports.h"
#include "framework/device/device_helper.h"
#include "platform/base/log.h"
#include "platform/engine/port.h"
#include "platform/net/http_client.h"
#include "platform/services/device_stand_ins.h"
#include "plugins/attribution/adjust_plugin.h"
#include "plugins/config/plugins_info_manager.h"
#include "plugins/core/native_messages.h"
#include "plugins/core/provider_groups.h"
#include "session/ports.h"
#include "tests/support/json_matchers.h"
#include "tests/support/plugins_test.h"

namespace brisko::Adaptix {
namespace {

using namespace testing;

class SdkTest : public PluginsTest {
protected:
    // The fields that hold a service.
    static std::string Services() {
        const SDK& sdk = Sdk();
        std::string names;
        // Adds a name only when the handle is set, always in the same sequence, so the string
        // shows which fields are filled and not the order in which they were started.
        const auto add = [&](const auto& service, const char* name) {
            names += service ? std::string(name) + " " : "";
        };
        add(sdk.firebase, "firebase");
        add(sdk.loginService, "facebook");
        add(sdk.AppleLoginService, "apple");
        add(sdk.dataProvider, "attribution");
        add(sdk.m_AdsManager, "ads");
        add(sdk.logService, "log");
        add(sdk.AptPlugin, "tuner");
        // The two login dispatchers aren't optional like the services: they must exist after every
        // start, even one that leaves no service at all.
        EXPECT_TRUE(sdk.loginDispatcher && sdk.AppleLoginDispatcher);
        return names;
    }
};

TEST_F(SdkTest, ThePackagedConfigurationStartsEveryServiceOnceAndLogsNoSecret) {
    StartPlugins();
    // A second Initialize must change nothing; Facebook's list of operations below would otherwise
    // show "Initialize" twice.
    Sdk().Initialize(false);
    LetAdsLoad();

    EXPECT_EQ(Services(), "firebase facebook attribution ads log tuner ");
    const std::array started = {StandInOf<DeepLinkStandIn>().CalledAt("Listen"),
                                Facebook().CalledAt("Initialize"), Attributor().CalledAt("Start"),
                                Mediation().CalledAt("Start"),
                                StandInOf<PerformanceTunerStandIn>().CalledAt("Start")};
    // Needed besides the sort check, because an empty optional compares less than any value: a
    // call that never happened could still look sorted at the front.
    EXPECT_TRUE(std::ranges::all_of(started, [](const auto& at) { return at.has_value(); }));
    EXPECT_TRUE(std::ranges::is_sorted(started));
    EXPECT_THAT(Facebook().Operations(), ElementsAre("Initialize", "ActivateApp"));
    EXPECT_THAT(Mediation().Calls("SetKey"), IsJson(R"([["placeholder-sdk-key"]])"));
    EXPECT_EQ(HttpClient::Instance().options.userAgent, DeviceHelper::GetUserAgent());
    EXPECT_TRUE(Port<ISessionAttribution>::Get() && Port<IAttributionTracker>::Get() &&
                Port<IFirebaseTracker>::Get());

    // The attribution SDK writes its own log lines and may quote the app token, so the handler
    // given to it has to mask the token before the line is logged.
    Attributor().options.onLog("started with placeholder-app-token");
    EXPECT_TRUE(Logged("started with ***"));
    // The common prefix covers the mediation key as well as the app token.
    EXPECT_FALSE(Logged("placeholder-"));
    EXPECT_EQ(Sdk().adjustPlugin->m_PluginDefine.ToString(),
              "[PluginDefine pluginId(***), pluginType(Adjust), pluginVersion(1.0))]");
}

TEST_F(SdkTest, WrappersStartInTheirOrderAndOneThatFailsStopsNoOther) {
    // The breaks are set before the start, so each wrapper meets its failure while it is being
    // initialised.
    StandInOf<DeepLinkStandIn>().BreakOn("Listen");
    Facebook().BreakOn("Initialize");
    Attributor().BreakOn("Start");
    Mediation().BreakOn("Start");
    StandInOf<PerformanceTunerStandIn>().BreakOn("Start");
    // The sink gathers all lines in one string, so that a single expression can check their order.
    // It holds a reference to this local and is therefore removed before the test goes on.
    std::string log;
    Logging::SetSink([&](LogLevel, const std::string& line) { log += line; });
    StartPlugins();
    Logging::SetSink({});

    EXPECT_THAT(log, ContainsRegex("DeepLink初始化失败.*Facebook初始化失败.*Adjust初始化失败.*"
                                   "存在广告初始化异常.*Tuner初始化失败.*Request Native Ads"));
    // The failures have different effects: Facebook and attribution lose their fields, while ads
    // and tuner keep theirs although their start failed.
    EXPECT_EQ(Services(), "firebase ads log tuner ");

    // The attribution wrapper stays, but sends nothing.
    AdjustPlugin& adjust = *Sdk().adjustPlugin;
    adjust.TrackEvent("social_login", 0, "{}");
    adjust.TrackEventWithToken("token1");
    adjust.TrackAdRevenue(1, "network", "unit", "place");
    adjust.SetPartnerParameter("key", "value");
    adjust.SetSessionParameter("key", "value");
    adjust.SetPushToken("push");
    // After the failed start not one of the six calls above reaches the attribution SDK.
    EXPECT_THAT(Attributor().Operations(), IsEmpty());
}

TEST_F(SdkTest, AnUnconfiguredPlugInIsSkippedAndItsPortsStayEmpty) {
    // Names are matched exactly, case included, so "facebook" doesn't configure the plug-in known
    // as "FaceBook", and "Other" matches nothing.
    Configure(R"({"facebook": {}, "Other": {}})");
    StartPlugins();
    // The ads manager and the log service are created without any configuration; the others need a
    // record of their own.
    EXPECT_EQ(Services(), "ads log ");
    EXPECT_TRUE(Logged("MAX config is null"));
    EXPECT_FALSE(Port<ISessionAttribution>::Get() || Port<IAttributionTracker>::Get() ||
                 Port<IFirebaseTracker>::Get());
}

TEST_F(SdkTest, ABadConfigurationLeavesOnlyTheLoginDispatchers) {
    // The texts fail at different stages: some can't be decoded or decrypted into a configuration,
    // one decrypts to a JSON array where an object is needed, and the last has a number where the
    // MAX record should be.
    for (const std::string& text :
         {std::string("not base64!"), std::string("AAAAAAAAAAAAAAAAAAAAAA=="), std::string(),
          *EncryptDecrypt::Encrypt("[]"), *EncryptDecrypt::Encrypt(R"({"m_Map": {"MAX": 3}})")}) {
        // Each text needs a fresh start, or services left by the round before would be counted.
        Restart();
        AddResource("PluginsConfig.txt", text);
        StartPlugins();
        EXPECT_EQ(Services(), "") << text;
    }
    EXPECT_TRUE(Logged("exceptions :"));
}

TEST_F(SdkTest, TheCipherKeyIsASetting) {
    // The packaged file was encrypted with a different key, so reading it with this one has to
    // fail. The key must be set before the manager is first asked for.
    Set("PluginsConfigKey", "anothersixteenab");
    EXPECT_THROW(PluginsInfoManager::Instance(), std::exception);

    // From: printf 0123456789abcdef | openssl enc -aes-128-ecb -base64 -K <the key in hex>
    const std::string known = "WrynYkn2SRw7I3RtbeT2LFV+M4EX1r2RKhs610hkG54=";
    // Sixteen characters fill one AES block exactly, and the padding then adds a whole second
    // block: 32 bytes, or 44 characters of base64.
    EXPECT_EQ(EncryptDecrypt::Encrypt("0123456789abcdef"), known);
    EXPECT_EQ(EncryptDecrypt::Decrypt(known), "0123456789abcdef");
    // Empty text gives no result, rather than a ciphertext made of padding alone.
    EXPECT_EQ(EncryptDecrypt::Encrypt(""), std::nullopt);
}

TEST_F(SdkTest, AMissingConfigurationIsAnEmptyOne) {
    // A folder shadows the packaged file, and can't be read.
    AddResource("PluginsConfig.txt/nothing", "");
    StartPlugins();
    EXPECT_TRUE(Logged("Load Plugin Config Failed!!"));
    // These are the services that also start when a configuration is readable but names no known
    // plug-in.
    EXPECT_EQ(Services(), "ads log ");
}

TEST_F(SdkTest, RecordsAreReadByKeyAndSurviveSaving) {
    Configure(R"({"FaceBook": null, "Tapjoy": {"adsWeight": 20, "AndroidSDKKey": "k"},
                  "Adjust": {"events": [{"key": "a", "value": "first"}, {"key": "a", "value": "second"}]}})");
    // Saves the loaded configuration and then installs the saved file as the resource, so that
    // everything below is read from the result of a full round trip.
    PluginsInfoManager::SaveToResourceJson(*PluginsInfoManager::LoadPluginConfig(true));
    AddResource("PluginsConfig.txt", ReadFile(dataFolder / "Resources/PluginsConfig.txt").value());

    const auto& config = PluginsInfoManager::Instance();
    // A null record still counts as using the plug-in, but there is no record to hand out.
    EXPECT_TRUE(config.UsePlugin("FaceBook"));
    EXPECT_FALSE(config.GetPluginConfig<FacebookConfigInfo>("FaceBook"));
    // Asking for a record as the wrong type gives null, not another type's data.
    EXPECT_FALSE(config.GetPluginConfig<MAXConfigInfo>("Tapjoy"));
    const auto* tapjoy = config.GetPluginConfig<TapjoyConfigInfo>("Tapjoy");
    ASSERT_TRUE(tapjoy);
    // The JSON holds no name inside the record, yet pluginName is "Tapjoy", the key it was stored
    // under.
    EXPECT_EQ(std::tie(tapjoy->pluginName, tapjoy->adsWeight, tapjoy->AndroidSDKKey),
              std::tuple("Tapjoy", 20, "k"));
    // When a key occurs twice, the first entry wins.
    EXPECT_EQ(config.GetPluginConfig<AdjustConfigInfo>("Adjust")->GetValue("a"), "first");
    EXPECT_FALSE(config.GetPluginConfig<MAXConfigInfo>("MAX"));
    EXPECT_TRUE(Logged("Don't contain the plugin config : MAX"));
}

TEST_F(SdkTest, OnlyLoggedExceptionsReachAnalytics) {
    StartPlugins();
    SDK::LogMessageReceived("mild", "", LogType::Error);
    SDK::LogMessageReceived("grave", "inner\nouter", LogType::Exception);
    auto events = QueuedEvents();
    // Starting the plug-ins queues events of other kinds, so these are removed before counting. Of
    // the two messages just the one of type Exception is left.
    std::erase_if(events, [](const auto& event) { return !event.has_error_event(); });
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].error_event().errmsg(), "grave");
    // The stack text is split at line breaks, one entry per line.
    EXPECT_THAT(events[0].error_event().stacks(), ElementsAre("inner", "outer"));
}

// Trackers write to one shared string instead of keeping their own, which makes the order between
// them visible. The string is held by reference and must outlive them.
struct Tracker : IDataStatProvider {
    Tracker(std::string id, std::string& heard) : id(std::move(id)), heard(heard) {}
    void Initialize() override {}
    void DisposePlugin(std::string_view) override { heard += "-" + id; }
    void TrackEvent(const std::string& event, int64_t, const std::string& info) override {
        heard += id + event + info + " ";
    }
    std::string GetTrackeeID() override { return id; }
    std::string GetTrackerUrl(const std::string&) override { return {}; }

    std::string id;
    std::string& heard;
};

TEST(ProviderGroup, ForwardsInOrderAndDisposesInReverse) {
    std::string heard;
    GroupDataStatProvider group;
    const auto a = std::make_shared<Tracker>("a", heard);
    // The list holds a tracker without an id, the same tracker twice, and a null pointer. The
    // group keeps three: the unnamed one, "a" once, and "b".
    for (const auto& tracker :
         {std::make_shared<Tracker>("", heard), a, a, {}, std::make_shared<Tracker>("b", heard)}) {
        group.AddService(tracker);
    }
    group.TrackLogin({"7"}, 0);
    EXPECT_EQ(std::exchange(heard, ""), R"(login{"userId":"7"} alogin{"userId":"7"} blogin{"userId":"7"} )");
    // The unnamed tracker comes first but has no id to offer, so the group goes on to the next
    // one.
    EXPECT_EQ(group.GetTrackeeID(), "a");
    group.DisposePlugin("any");
    group.TrackLaunch(0);
    // Reverse order gives "-b", "-a" and a bare "-" for the unnamed tracker. TrackLaunch adds
    // nothing, as the group is empty after disposal.
    EXPECT_EQ(heard, "-b-a-");
}

TEST(NativeMessages, TextOperations) {
    EXPECT_THAT(Util::DecodeNativeMessage("x\2\2y"), ElementsAre("x", "", "y"));
    // Empty text means no fields, not one empty field.
    EXPECT_THAT(Util::DecodeStructString(""), IsEmpty());
    EXPECT_EQ(Util::EncodeStructString({"x", "", "y"}), "x\1\1y");
    // The bounds may be given in either order.
    EXPECT_EQ(Util::Float01MapToInteger(0.5, 10, 0), 5);
    // The fraction 0.01 of the range 0 to 10 is 0.1, which is rounded up to 1.
    EXPECT_EQ(Util::Float01MapToInteger(0.01f, 0, 10), 1);
    // A fraction above 1 is held to 1, so the result doesn't leave the range.
    EXPECT_EQ(Util::Float01MapToInteger(2, 3, 4), 4);
    // The older symbol ☺ stays, as does the accented letter; only the 😀 characters are removed.
    EXPECT_EQ(Util::RemoveEmojiFromString("a😀é☺😀"), "aé☺");
}

}  // namespace
}  // namespace brisko::Adaptix

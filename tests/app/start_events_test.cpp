// What the backend learns of a first start, as its analytics upload delivers it.
#include "tests/support/app_test.h"

namespace brisko {
namespace {

using StartEvents = AppTest;

// The product event's type, or the SDK event's number; empty for other kinds.
std::string KindOf(const Json& event) {
    const Json& payload = event["Payload"];
    if (!payload.is_object()) return {};
    if (payload.contains("gameEvent")) return payload["gameEvent"].value("gameEventType", "");
    const Json::json_pointer common("/CommonGameEvent/CommonGameEventType");
    return payload.contains(common) ? std::to_string(payload[common].get<int>()) : "";
}

TEST_F(StartEvents, AFirstStartLeavesItsLaunchConsentAndLoginWithFullHeaders) {
    // The SDK's login start and success go by their numbers.
    const std::vector<std::string> wanted = {"GAME_EVENT_FTE_LAUNCH_APP", "GAME_EVENT_FTE_PRIVACY_ACCEPT",
                                             "1", "2", "GAME_EVENT_FTE_LOGIN_SUCCESS"};
    StartApp();
    Agree();
    std::map<std::string, Json> found;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const Json& event : server.Events()) found.try_emplace(KindOf(event), event);
            return std::ranges::all_of(wanted, [&](const auto& kind) { return found.contains(kind); });
        },
        0.05));

    const uint64_t player = server.GetPlayer().id;
    for (const std::string& kind : wanted) {
        const Json& header = found[kind]["Common"];
        EXPECT_EQ(header["PlayerId"], player) << kind;
        EXPECT_EQ(header["Environment"], "prod") << kind;
        EXPECT_EQ(header["Platform"], 3) << kind;
        for (const char* key :
             {"DeviceId", "DeviceOsName", "DeviceModel", "ClientVersionName", "NetworkType"})
            EXPECT_NE(header[key], "") << kind << ' ' << key;
        EXPECT_GT(header["CreatedAt"], 0) << kind;
    }
    EXPECT_EQ(found["GAME_EVENT_FTE_LAUNCH_APP"]["Common"]["GameScheme"], "brisko");
    EXPECT_EQ(found["GAME_EVENT_FTE_LOGIN_SUCCESS"]["Common"]["HasLogin"], true);
}

}  // namespace
}  // namespace brisko

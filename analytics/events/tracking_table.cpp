/*
 * Registers a fixed list of event names with BIManager so that they also go to Adjust and
 * Firebase. RegisterTrackingTable walks the list, looks up each name's token in the
 * AdjustEventTokens setting and hands over one ThirdPartyTrackingConfig per name. The tokens are
 * read during the call, so the setting has to hold them by then.
 */
#include "analytics/events/tracking_table.h"

#include "analytics/events/bi_manager.h"
#include "framework/settings/configuration_controller.h"

namespace brisko {
namespace {

// Each name serves as the BIManager key, as the event name in the row and as the key into the
// token setting, so its spelling must agree with all three. An event that is not listed gets no
// row from here.
constexpr const char* kTrackedEvents[] = {"GAME_EVENT_FTE_PASS_1_15",
                                          "GAME_EVENT_FTE_PASS_1_31",
                                          "GAME_EVENT_FTE_PASS_1_55",
                                          "GAME_EVENT_FTE_PASS_1_70",
                                          "GAME_EVENT_FTE_PASS_1_100",
                                          "GAME_EVENT_FTE_PASS_2_35",
                                          "GAME_EVENT_FTE_PASS_2_60",
                                          "GAME_EVENT_FTE_PASS_2_80",
                                          "GAME_EVENT_FTE_PASS_3_40",
                                          "GAME_EVENT_FTE_PASS_3_60",
                                          "GAME_EVENT_FTE_PASS_3_80",
                                          "GAME_EVENT_FTE_PASS_4_25",
                                          "GAME_EVENT_FTE_PASS_4_60",
                                          "GAME_EVENT_FTE_PASS_4_80",
                                          "GAME_EVENT_FTE_PASS_1_5",
                                          "GAME_EVENT_FTE_PASS_1_10",
                                          "GAME_EVENT_FTE_PASS_2_5",
                                          "GAME_EVENT_FTE_PASS_2_15",
                                          "GAME_EVENT_FTE_PASS_2_20",
                                          "GAME_EVENT_FTE_PASS_2_30",
                                          "GAME_EVENT_FTE_PASS_2_50",
                                          "GAME_EVENT_FTE_PASS_3_20",
                                          "GAME_EVENT_FTE_PASS_4_10",
                                          "GAME_EVENT_FTE_PASS_5_10",
                                          "GAME_EVENT_FTE_PASS_5_20",
                                          "GAME_EVENT_FTE_PASS_5_30",
                                          "GAME_EVENT_FTE_PASS_6_10",
                                          "GAME_EVENT_FTE_PASS_6_15",
                                          "GAME_EVENT_FTE_PASS_6_20",
                                          "heart_beat",
                                          "social_login"};

}  // namespace

void RegisterTrackingTable() {
    const auto& tokens = ConfigurationController::Instance().AdjustEventTokens;
    for (const char* name : kTrackedEvents) {
        // A name without a token is no error: it still gets its row, with both services enabled
        // and an empty token.
        const auto token = tokens.find(name);
        // The designated initializers have to follow the field order of ThirdPartyTrackingConfig,
        // or C++ rejects them.
        BIManager::Instance().AddThirdPartyTrackingConfig(
            name, {.eventName = name,
                   .enableAdjust = true,
                   .enableFirebase = true,
                   .adjustEventToken = token == tokens.end() ? "" : token->second});
    }
}

}  // namespace brisko

/*
 * Hands events, ad revenue, parameters and push tokens to the attribution SDK and keeps the
 * attribution that comes back. Initialize starts the SDK and sets sdk_ last; until then the
 * tracking and parameter calls do nothing. TrackEvent turns an event name into a token through
 * GetTrackerToken and drops an event that has none. When the SDK reports a new attribution,
 * OnAttributionChanged stores it, may take an invite code from it and sends a game event with its
 * adid.
 */
#include "plugins/attribution/adjust_plugin.h"

#include "analytics/events/bi_manager.h"
#include "framework/core/debug_util.h"
#include "platform/base/json.h"
#include "plugins/config/plugins_info_manager.h"
#include "plugins/core/constants.h"

namespace brisko::Adaptix {
namespace {

using Delivery = AttributionSdk::Delivery;

constexpr double kStartDelaySeconds = 10;

void LogIfSet(std::initializer_list<std::pair<const char*, std::string_view>> fields) {
    for (const auto& [label, value] : fields) {
        if (!value.empty()) DebugUtil::Log("{}: {}", label, value);
    }
}

auto DeliveryLogger(const char* headline, bool failed) {
    return [=](const Delivery& delivery) {
        DebugUtil::Log(headline);
        LogIfSet({{"Message", delivery.message},
                  {"Timestamp", delivery.timestamp},
                  {"Adid", delivery.adid},
                  {"EventToken", delivery.eventToken},
                  {"CallbackId", delivery.callbackId},
                  {"JsonResponse", delivery.jsonResponse}});
        if (failed) DebugUtil::Log("WillRetry: {}", BIManager::Flag(delivery.willRetry));
    };
}

// Only logs the link; opening it is left to the SDK through openDeferredLinks.
void LogDeferredLink(const std::string& url) {
    DebugUtil::Log("Deferred deeplink reported!");
    DebugUtil::Log(url.empty() ? "Deeplink URL is null!" : "Deeplink URL: " + url);
}

std::optional<std::string> UnlessEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

}  // namespace

void AdjustPlugin::Initialize() {
    config_ = PluginsInfoManager::Instance().GetPluginConfig<AdjustConfigInfo>(Constants::Adjust);
    if (!config_) throw std::runtime_error("there is no configuration for attribution");
    const std::string& appToken = config_->appToken;
    m_PluginDefine = {appToken, Constants::Adjust, Constants::kPluginVersion};

    // Of the handlers, only the one for attribution is guarded, because it alone uses this object;
    // the loggers need nothing from it.
    AttributionSdk::Current().Start({
        .appToken = appToken,
        .environment = AttributionSdk::Environment::Production,
        .verbosity = AttributionSdk::Verbosity::Info,
        .sendInBackground = false,
        .bufferEvents = true,
        .openDeferredLinks = true,
        .startDelaySeconds = kStartDelaySeconds,
        .onLog =
            [appToken](const std::string& line) {
                // Keeps the app token out of the log: with the token abc123, the line "sent
                // abc123" is logged as "sent ***". The closure has its own copy of the token, so
                // it does not depend on config_.
                DebugUtil::Log(appToken.empty() ? line : ReplaceAll(line, appToken, "***"));
            },
        .onEventSuccess = DeliveryLogger("Event tracked successfully!", false),
        .onEventFailure = DeliveryLogger("Event tracking failed!", true),
        .onSessionSuccess = DeliveryLogger("Session tracked successfully!", false),
        .onSessionFailure = DeliveryLogger("Session tracking failed!", true),
        .onDeferredLink = LogDeferredLink,
        .onAttributionChanged =
            Guard([this](const Attribution& attribution) { OnAttributionChanged(attribution); }),
    });
    sdk_ = &AttributionSdk::Current();
}

// The second argument is not used. The info must be a JSON object; anything else is logged and the
// event dropped, while an empty object sends the event without parameters.
void AdjustPlugin::TrackEvent(const std::string& eventName, int64_t, const std::string& info) {
    if (!sdk_) return;
    const std::string token = GetTrackerToken(eventName);
    if (token.empty()) return DebugUtil::LogWarning("config not contain the event : {}", eventName);
    const auto members = ParseJson(info);
    if (!members || !members->is_object()) {
        DebugUtil::LogWarning("adjust send event invalid json");
        return DebugUtil::Log("Error is {}", members ? "not an object" : "malformed JSON");
    }
    AttributionSdk::Parameters parameters;
    for (const auto& [name, value] : members->items()) {
        // Strings go in without their quotes and other values as JSON text:
        // {"level":3,"mode":"hard"} gives level the text 3 and mode the text hard.
        parameters.emplace_back(name, value.is_string() ? value.get<std::string>() : JsonText(value));
    }
    sdk_->TrackEvent(token, parameters);
}

void AdjustPlugin::TrackEventWithToken(const std::string& eventToken) {
    if (sdk_) sdk_->TrackEvent(eventToken, {});
}

void AdjustPlugin::TrackAdRevenue(double revenue, const std::string& network, const std::string& adUnit,
                                  const std::string& placement) {
    // Zero revenue is still reported; only negative amounts are dropped.
    if (!sdk_ || revenue < 0) return;
    sdk_->TrackAdRevenue({"applovin_max_sdk", revenue, "USD", 1, UnlessEmpty(network), UnlessEmpty(adUnit),
                          UnlessEmpty(placement)});
}

void AdjustPlugin::SetPartnerParameter(const std::string& key, const std::string& value) {
    if (sdk_) sdk_->AddPartnerParameter(key, value);
}

void AdjustPlugin::SetSessionParameter(const std::string& key, const std::string& value) {
    if (sdk_) sdk_->AddCallbackParameter(key, value);
}

void AdjustPlugin::SetPushToken(const std::string& token) {
    if (sdk_ && !token.empty()) sdk_->SetPushToken(token);
}

std::string AdjustPlugin::GetTrackerToken(const std::string& trackerName) const {
    // The plugin's own record wins, and the tracking table is asked only when that gives no token.
    // If the record has x1 for a name and the table has y2, the result is x1. With neither it is
    // empty, which TrackEvent takes as an unknown event.
    if (std::string token = config_ ? config_->GetValue(trackerName) : ""; !token.empty()) return token;
    const auto* tracked = BIManager::Instance().GetThirdPartyTrackingConfig(trackerName);
    return tracked ? tracked->adjustEventToken : "";
}

std::string AdjustPlugin::GetTrackerUrl(const std::string& name) {
    // Goes through Current and not sdk_, so it does not depend on Initialize having set that. For
    // a name without a token it returns the bare base address.
    return AttributionSdk::Current().TrackerBaseUrl() + GetTrackerToken(name);
}

void AdjustPlugin::OnAttributionChanged(const Attribution& attribution) {
    DebugUtil::Log("Attribution changed!");
    attributionData_ = attribution;
    LogIfSet({{"Tracker name", attribution.trackerName},
              {"Tracker token", attribution.trackerToken},
              {"Network", attribution.network},
              {"Campaign", attribution.campaign},
              {"Adgroup", attribution.adgroup},
              {"Creative", attribution.creative},
              {"Click label", attribution.clickLabel},
              {"ADID", attribution.adid}});
    // Only a tracker named Invite sets the code, and only with a click label. With the label K7
    // the code becomes K7, and a later change to another tracker leaves it at K7.
    if (attribution.trackerName == "Invite" && !attribution.clickLabel.empty())
        inviteCode_ = attribution.clickLabel;
    BIManager::Instance().SendCommonGameEvent(pb::BiEventCommon::COMMON_GAME_EVENT_TYPE_ADJUST_ID_UPDATED,
                                              {attribution.adid});
}

}  // namespace brisko::Adaptix

/*
 * Logs analytics events to Firebase and keeps two totals of ad revenue in the preferences. Revenue
 * goes into both: a running total that fires one event and starts again, and a day total that
 * fires an event for each threshold it crosses. Initialize only creates the component that does
 * the start-up over later frames; until the shared flag is set, TrackEvent drops its events and no
 * milestone fires.
 */
#include "plugins/firebase/firebase_plugin.h"

#include "analytics/remote/changeable_config.h"
#include "analytics/remote/firebase_state.h"
#include "framework/core/debug_util.h"
#include "framework/util/utils.h"
#include "platform/services/firebase_sdk.h"
#include "platform/storage/preferences.h"
#include "plugins/attribution/adjust_plugin.h"
#include "plugins/firebase/crashlytics_init.h"
#include "plugins/sdk.h"

namespace brisko::Adaptix {
namespace {

constexpr const char* kCurrency = "USD";

bool IsReady() { return FirebaseState::Instance().Initialized; }

// 0.46f as 0.46, not as 0.4600000083.
double AsWritten(float value) { return ParseNumber<double>(fmt::to_string(value)).value_or(value); }

// Sends one milestone to Firebase and, when the Adjust plugin exists, there too, with value and
// currency as JSON text.
void FireMilestone(std::string_view scheme, const char* event, double value) {
    FirebaseSdk::Current().LogEvent(event, {{"currency", kCurrency}, {"value", value}});
    DebugUtil::Log("taichi {} event fired: {}", scheme, event);
    if (const auto& adjust = SDK::GetInstance().adjustPlugin) {
        adjust->TrackEvent(event, 0,
                           JsonText({{"fb_content_type", "ad_revenue"},
                                     {"fb_content_id", fmt::format("taichi_{}", scheme)},
                                     {"_valueToSum", value},
                                     {"fb_currency", kCurrency}}));
    }
}

}  // namespace

void FirebasePlugin::Initialize() {
    // Cleared before the component exists, because that component sets it once the dependency
    // check has passed.
    FirebaseState::Instance().Initialized = false;
    const Node node = Node::Create("CrashlyticsInitializer");
    // The component waits over several frames for the check and the player id, so it has to
    // outlive a change of scene.
    node.KeepAcrossScenes();
    node.AddComponent<CrashlyticsInit>();
}

void FirebasePlugin::TrackEvent(const std::string& eventId, int64_t, const std::string& info) {
    if (IsReady()) FirebaseSdk::Current().LogEvent(eventId, {{"param", info}});
}

void FirebasePlugin::TrackAdRevenue(double revenue, const std::string& network, const std::string& adUnit,
                                    const std::string&, const std::string& adFormat) {
    // A negative revenue must not lower the totals, but the impression below still reports it.
    if (revenue >= 0) {
        AddToRunningTotal(revenue);
        AddToDayTotal(revenue);
    }
    FirebaseSdk::Current().LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                                      {"ad_source", network},
                                                      {"ad_unit_name", adUnit},
                                                      {"ad_format", adFormat},
                                                      {"value", revenue},
                                                      {"currency", kCurrency}});
}

void FirebasePlugin::AddToRunningTotal(double revenue) {
    double total = Prefs().GetFloat(TAICHI_AC_30_AD_REVENUE_KEY) + revenue;
    DebugUtil::Log("taichi 3.0 current value: {}", total);
    // With 0.008 stored and 0.005 new, the total of about 0.013 goes into the event whole, and 0
    // is stored. While Firebase is not ready the total is kept and grows, so the event fires with
    // a later impression.
    if (total >= TAICHI_AC_30_AD_REVENUE_THRESHOLD && IsReady()) {
        FireMilestone("3.0", TAICHI_AC_30_AD_REVENUE_EVENT, std::exchange(total, 0));
    }
    Prefs().SetFloat(TAICHI_AC_30_AD_REVENUE_KEY, static_cast<float>(total));
}

void FirebasePlugin::AddToDayTotal(double revenue) {
    const std::string today = Utils::GetTimeStampDateString(Utils::GetTimeStamp(), "yyyyMMdd");
    const bool sameDay = Prefs().GetString(TAICHI_AC_25_DATE_KEY) == today;
    // A total stored under another date counts as 0, so the first revenue of a day starts afresh.
    const double before = sameDay ? Prefs().GetFloat(TAICHI_AC_25_AD_REVENUE_KEY) : 0;
    // Compared as it will be stored, or rounding could carry it over a threshold unseen.
    const auto after = static_cast<float>(before + revenue);

    const std::vector<float> thresholds = ChangeableConfig::Instance().GetTaichiAC25Config().thresholds;
    // Event i belongs to threshold i, so the shorter list sets the end: three thresholds use the
    // first three names.
    for (size_t i = 0; i < std::min(thresholds.size(), TAICHI_AC_25_AD_REVENUE_EVENTS.size()); ++i) {
        // The lower end is strict, so a threshold that was reached exactly does not fire again on
        // the next impression. With thresholds 0.1, 0.2 and 0.5, a step from 0.05 to 0.25 fires
        // the first two.
        if (IsReady() && before < thresholds[i] && thresholds[i] <= after) {
            FireMilestone("2.5", TAICHI_AC_25_AD_REVENUE_EVENTS[i], AsWritten(thresholds[i]));
        }
    }
    DebugUtil::Log("taichi 2.5 current value: {}", after);
    // Date and total are written together, since the total counts only while the date matches.
    Prefs().SetString(TAICHI_AC_25_DATE_KEY, today);
    Prefs().SetFloat(TAICHI_AC_25_AD_REVENUE_KEY, after);
}

}  // namespace brisko::Adaptix

/*
 * Wraps the mediation SDK and turns its events into hub reports and new load requests. Initialize
 * reads the unit ids and starts the SDK; once that has started, OnSdkStarted attaches the
 * listeners and asks for the first loads. From then on a full-screen ad that fails to load, fails
 * to display or is closed leads through RequestLoad to the next Load. Reports to the hub carry a
 * freshly made unit, and needReward_ holds an earned reward from the SDK's event until that ad
 * closes.
 */
#include "plugins/ads/max_plugin.h"

#include "framework/core/debug_util.h"
#include "framework/scheduling/delay_action_manager.h"
#include "framework/scheduling/timer_manager.h"
#include "platform/crypto/random.h"
#include "plugins/ads/ad_dispatcher.h"
#include "plugins/attribution/adjust_plugin.h"
#include "plugins/config/plugins_info_manager.h"
#include "plugins/core/constants.h"
#include "plugins/core/player_id.h"
#include "plugins/firebase/firebase_plugin.h"
#include "plugins/sdk.h"

namespace brisko::Adaptix {
namespace {

using enum AdFormat;

constexpr int kLoadDelayMs = 2000;
constexpr uint32_t kTransparent = 0;
// By format, for the log.
constexpr std::array kFormatNames = {"rewarded", "inter", "banner", "mrec"};

// The format's numeric value is the index here and in unitIds_, so both arrays must follow the
// order of AdFormat.
const char* NameOf(AdFormat format) { return kFormatNames.at(static_cast<size_t>(format)); }
// Whatever is not Rewarded comes out as an interstitial, so banners and MRecs must not be passed
// in.
AD_Type TypeOf(AdFormat format) { return format == Rewarded ? AD_Type::RewardVideo : AD_Type::Interstitial; }

std::optional<AdFormat> FullScreenFormatOf(const AdsUnit& unit) {
    if (unit && unit->m_Type == AD_Type::RewardVideo) return Rewarded;
    if (unit && unit->m_Type == AD_Type::Interstitial) return Interstitial;
    return std::nullopt;
}

AdsUnit NewUnit(AdFormat format, bool needReward = false) {
    return MakeAdsUnit(
        {.m_PluginName = Constants::MAX, .m_Type = TypeOf(format), .m_Need_Reward = needReward});
}

// Only the first configured unit is used: with units A and B listed, A is loaded and B ignored.
std::string FirstKey(const KVPairs& units) { return units.empty() ? "" : units.front().key; }

void TrackRevenue(const MediationSdk::Revenue& paid) {
    DebugUtil::Log("MaxPlugin : adUnit {0} get revenue paid. revenue: {1} , network : {2} , placement: {3}",
                   paid.adUnit, paid.amount, paid.network, paid.placement);
    const SDK& sdk = SDK::GetInstance();
    if (sdk.adjustPlugin)
        sdk.adjustPlugin->TrackAdRevenue(paid.amount, paid.network, paid.adUnit, paid.placement);
    if (sdk.firebasePlugin) {
        sdk.firebasePlugin->TrackAdRevenue(paid.amount, paid.network, paid.adUnit, paid.placement,
                                           paid.format);
    }
}

// The report is copied into the closure, because it is tracked a moment later, when the SDK's
// reference may be gone.
void OnRevenuePaid(const MediationSdk::Revenue& paid) {
    // Under a key of its own, so that no report replaces another.
    DelayActionManager::Instance().DebounceInMainThread(crypto::NewGuid(), 1, [paid] { TrackRevenue(paid); });
}

}  // namespace

void MaxPlugin::Initialize() {
    // Subscribed before Start, so that the start can't be missed.
    sdk_.started.Add(Guard([this] { OnSdkStarted(); }));
    const auto* config = PluginsInfoManager::Instance().GetPluginConfig<MAXConfigInfo>(Constants::MAX);
    if (!config) return DebugUtil::LogError("MAX config is null. please check SDKEditor");

    m_PluginDefine = {config->SDKKey, Constants::MAX, Constants::kPluginVersion};
    unitIds_ = {FirstKey(config->AndroidRewardedPlacementsWithEcpmFloor),
                FirstKey(config->AndroidInterstitialPlacementsWithEcpmFloor),
                FirstKey(config->AndroidBannerPlacementsWithEcpmFloor),
                FirstKey(config->AndroidMRECPlacementsWithEcpmFloor)};
    // Checked before Start, so a record lacking either unit does not get the SDK running. The
    // banner and MRec ids may stay empty; RequestLoad then skips them.
    if (UnitId(Rewarded).empty() || UnitId(Interstitial).empty()) {
        throw std::runtime_error("mediation needs a rewarded and an interstitial unit");
    }
    sdk_.SetKey(config->SDKKey);
    sdk_.Start();
}

void MaxPlugin::OnSdkStarted() {
    DebugUtil::Log("Max SDK init successfully");
    sdk_.SetVerboseLogging(false);
    ListenToFullScreen(Rewarded);
    Listen(sdk_.On(Rewarded).rewardEarned, "received reward", [this] { needReward_ = true; });
    ListenToFullScreen(Interstitial);
    for (const AdFormat format : {Rewarded, Interstitial, Banner, MRec}) {
        sdk_.On(format).revenuePaid.Add(Guard(OnRevenuePaid));
        RequestLoad(format);
    }
    TimerManager::Instance().AddDelegate(Guard([this](float) { SetUserIdOnce(); }));
}

void MaxPlugin::Listen(Signal<const std::string&>& signal, const char* what, Action then, bool warn) {
    signal.Add(Guard([=](const std::string& unitId) {
        const std::string line = fmt::format("MaxPlugin : adUnit {} {}.", unitId, what);
        warn ? DebugUtil::LogWarning(line) : DebugUtil::Log(line);
        then();
    }));
}

void MaxPlugin::ListenToFullScreen(AdFormat format) {
    const bool rewarded = format == Rewarded;
    MediationSdk::Events& on = sdk_.On(format);
    Listen(on.loaded, "is loaded", [=, this] { dispatcher_->ProcessAdsLoaded(NewUnit(format), nullptr); });
    Listen(
        on.loadFailed, rewarded ? "failed to load" : "fail to load", [=, this] { OnLoadFailed(format); },
        !rewarded);
    Listen(on.displayFailed, "failed to display", [=, this] { OnDisplayFailed(format); });
    Listen(on.displayed, "displayed", [=] { LogAdEvent(TypeOf(format), AD_Event_Type::Impression); });
    // Clicks go straight to the event log and not through the hub, where AdsManager would log them
    // too.
    Listen(on.clicked, "clicked", [=] { LogAdEvent(TypeOf(format), AD_Event_Type::Click); });
    Listen(on.hidden, rewarded ? "dismissed" : "is closed", [=, this] { OnHidden(format); });
}

void MaxPlugin::OnLoadFailed(AdFormat format) {
    const SDKError error{Constants::kErrorUnknown, 0,
                         format == Rewarded ? "max rewarded load fail" : "max interstitial load fail"};
    // The error lives on the stack and is passed by pointer, so listeners may use it only during
    // the call.
    dispatcher_->ProcessAdsLoaded(NewUnit(format), &error);
    // There is no limit on retries: while loading keeps failing, a new try follows about two
    // seconds after each failure.
    RequestLoad(format);
}

void MaxPlugin::OnDisplayFailed(AdFormat format) {
    RequestLoad(format);
    const SDKError error{Constants::kErrorUnknown, 0, "max rewarded display fail"};
    if (format == Rewarded) dispatcher_->ProcessAdsPlayFinished(NewUnit(format), &error);
}

void MaxPlugin::OnHidden(AdFormat format) {
    RequestLoad(format);
    // Taking the flag also clears it, so an ad closed early after a rewarded one reports false.
    // The format is tested first, so closing an interstitial leaves the flag alone.
    const AdsUnit unit = NewUnit(format, format == Rewarded && std::exchange(needReward_, false));
    dispatcher_->ProcessAdsPlayFinished(unit, nullptr);
    if (format == Rewarded) dispatcher_->ProcessAdsWatched(unit);
}

void MaxPlugin::RequestLoad(AdFormat format) {
    if (UnitId(format).empty()) return;
    DebugUtil::Log("MaxPlugin : plan to load {} adUnit {}.", NameOf(format), UnitId(format));
    // The unit id is the key, so a new request replaces one still waiting. A closed interstitial
    // and a HandleLoad within the two seconds thus end in one load, not two.
    DelayActionManager::Instance().DebounceInMainThread(UnitId(format), kLoadDelayMs,
                                                        Guard([=, this] { Load(format); }));
}

void MaxPlugin::Load(AdFormat format) {
    using Position = MediationSdk::Position;
    const std::string& unitId = UnitId(format);
    DebugUtil::Log("MaxPlugin : {} to load {} adUnit {}.", format == Interstitial ? "start" : "plan",
                   NameOf(format), unitId);
    if (format == Banner) {
        sdk_.CreateView(format, unitId, Position::BottomCenter);
        sdk_.SetBannerBackground(unitId, kTransparent);
    } else if (format == MRec) {
        sdk_.CreateView(format, unitId, Position::Centered);
    } else {
        sdk_.Load(format, unitId);
    }
}

void MaxPlugin::HandleLoad(AD_Type type) {
    if (type == AD_Type::Interstitial) RequestLoad(Interstitial);
}

// Only the type of the unit counts, since there is one SDK unit per format. A null unit or one of
// another type is never ready.
bool MaxPlugin::IsAdsReady(const AdsUnit& unit) {
    const auto format = FullScreenFormatOf(unit);
    return format && sdk_.IsReady(*format, UnitId(*format));
}

bool MaxPlugin::PlayAds(const AdsUnit& unit, const std::string& placement) {
    if (!IsAdsReady(unit)) return false;
    const AdFormat format = *FullScreenFormatOf(unit);
    // A reward event that came in after the last ad closed must not count for this one.
    if (format == Rewarded) needReward_ = false;
    sdk_.Show(format, UnitId(format), placement);
    return true;
}

void MaxPlugin::SetTestDeviceAdvertisingIdentifiers(const std::string& adid) {
    if (!adid.empty()) sdk_.SetTestDevices({adid});
}

void MaxPlugin::SetUserIdOnce() {
    if (userIdSet_) return;
    const auto playerId = StoredPlayerId();
    // With no player id stored yet, the flag stays down and the next tick looks again.
    if (!playerId) return;
    userIdSet_ = true;
    sdk_.SetUserId(*playerId);
}

}  // namespace brisko::Adaptix

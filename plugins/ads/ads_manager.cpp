/*
 * Keeps loaded units in one ready list for rewarded ads and one for interstitials, and hands a
 * picked unit to the provider it names. Initialize has to come first: it creates the provider,
 * listens to the hub, then clears the lists and asks for ads. A play request stores the caller's
 * callback and calls the provider, whose later finish and watched reports move that callback into
 * a queue. The tick set up in the constructor empties the queue, so these answers come outside the
 * provider's own call.
 */
#include "plugins/ads/ads_manager.h"

#include <ranges>
#include <set>

#include "framework/audio/audio_manager.h"
#include "framework/core/debug_util.h"
#include "framework/core/type_name.h"
#include "framework/events/event_manager.h"
#include "framework/events/sdk_events.h"
#include "framework/scheduling/timer_manager.h"
#include "framework/settings/configuration_controller.h"
#include "platform/net/reachability.h"
#include "plugins/ads/ad_config.h"
#include "plugins/ads/ad_dispatcher.h"
#include "plugins/ads/ads_event_dispatcher.h"
#include "plugins/ads/max_plugin.h"
#include "plugins/core/constants.h"
#include "plugins/sdk.h"
#include "session/native/corvane_native_bridge.h"

namespace brisko::Adaptix {
namespace {

bool IsOnline() {
    return Reachability::Current(ConfigurationController::Instance().APIServerURL()) !=
           NetworkReachability::NotReachable;
}

// Mediation chooses among the networks by itself, so their weights serve only the log.
void LogNetworkWeights(bool isLowPowerDevice) {
    const std::set<std::string> heavy = {Constants::EngineAds, Constants::AppLovin, Constants::AdColony,
                                         Constants::Chartboost};
    const AdConfig& config = AdConfig::Instance();
    // A network may stand in several tables but is logged once, going by the first table that has
    // it. With 5 among the ad weights and 9 among the interstitial weights, the log shows 5.
    std::set<std::string> seen;
    for (const auto* table :
         {&config.GetAdWeight(), &config.GetInterstitialWeight(), &config.GetOfferwallWeight()}) {
        for (const auto& [network, weight] : *table) {
            if (!seen.insert(network).second) continue;
            if (isLowPowerDevice && heavy.contains(network)) {
                DebugUtil::Log("AdManager 低端机型 不初始化{0}平台", network);
            } else {
                DebugUtil::Log("Plugin {0} weight {1}", network, weight);
            }
        }
    }
}

auto EventLogger(const char* handler, AD_Event_Type event) {
    return [=](const AdsUnit& unit) {
        DebugUtil::Log("AdsManager.{}", handler);
        DebugUtil::Log("AdsManager.{} for place ----> {}", handler, unit->m_Placement);
        LogAdEvent(unit->m_Type, event);
    };
}

void OnAdsAvailabilityChanged(const AdsUnit& unit, bool state) {
    DebugUtil::Log(
        "AdsManager.OnAdsAvailabilityChanged ----> ads availablility changed for id:{0}, new state is {1}",
        unit->m_PluginName, state);
}

std::string Status(const std::vector<AdsUnit>& units) {
    std::string text;
    for (const AdsUnit& unit : units)
        text += fmt::format("{0} | {1} | {2}\n", unit->m_PluginName, unit->m_EcpmFloor, unit->m_Weight);
    return text;
}

}  // namespace

AdsManager::AdsManager() {
    // This guard is separate from listening_, so Clear stops the providers' reports but not the
    // tick, and answers already queued still go out.
    TimerManager::Instance().AddDelegate(Guard([this](float) { RunQueuedActions(); }));
}

void AdsManager::Initialize(bool isLowPowerDevice) {
    // The order matters: the providers must exist before LoadAllAds walks them, and the listeners
    // must be in place before preloading, or a unit reported during it would be lost.
    InitializeAllPlugins(isLowPowerDevice);
    InitListeners();
    LoadAllAds();
    DebugUtil::Log("AdsManager is initialised");
}

void AdsManager::InitializeAllPlugins(bool isLowPowerDevice) {
    LogNetworkWeights(isLowPowerDevice);
    providers_[Constants::MAX] = std::make_shared<MaxPlugin>(SDK::GetInstance().m_AdsDispather);
    for (const auto& provider : std::views::values(providers_)) {
        // Each provider is tried on its own, so one that throws does not keep the others from
        // starting. It stays in the map, and later calls are still forwarded to it.
        try {
            provider->Initialize();
        } catch (const std::exception& error) {
            // There is no stack to show, so the error stands in its place.
            DebugUtil::LogWarning("[广告]存在广告初始化异常，异常为{0}. \n堆栈: {1}", error.what(),
                                  TypeName(typeid(error)) + ": " + error.what());
        }
    }
}

void AdsManager::InitListeners() {
    AdsEventDispatcher& hub = *SDK::GetInstance().m_AdsDispather;
    hub.onAdsLoadFinish.Add(listening_.Guard(std::bind_front(&AdsManager::OnAdsLoadFinish, this)));
    hub.onAdsPlayFinish.Add(listening_.Guard(std::bind_front(&AdsManager::OnAdsPlayFinish, this)));
    hub.onAdsAvailabilityChanged.Add(listening_.Guard(OnAdsAvailabilityChanged));
    hub.onAdsWatched.Add(listening_.Guard(std::bind_front(&AdsManager::OnAdsWatched, this)));
    hub.onAdsClick.Add(listening_.Guard(EventLogger("OnAdsClick", AD_Event_Type::Click)));
    hub.onAdsImpression.Add(listening_.Guard(EventLogger("OnAdsImpression", AD_Event_Type::Impression)));
}

void AdsManager::Clear() { listening_.CancelCallbacks(); }

void AdsManager::LoadAllAds() {
    rewardReady_.clear();
    interstitialReady_.clear();
    for (const auto& provider : std::views::values(providers_)) provider->PreloadAds();
}

IAdsProvider* AdsManager::Provider(const std::string& name) const {
    return providers_.contains(name) ? providers_.at(name).get() : nullptr;
}

// Gives null for types without a ready list. The hub handlers test for that but IsReady does not,
// so it may only be asked about rewarded ads and interstitials.
std::vector<AdsUnit>* AdsManager::ReadyList(AD_Type type) {
    if (type == AD_Type::RewardVideo) return &rewardReady_;
    return type == AD_Type::Interstitial ? &interstitialReady_ : nullptr;
}

// Asks the provider as well, since a unit listed earlier may no longer be playable. The list check
// has to come before that: the lists fill only through the hub, after Initialize has created the
// provider, so a filled list means the pointer is not null.
bool AdsManager::IsReady(AD_Type type) {
    return IsOnline() && !ReadyList(type)->empty() &&
           Provider(Constants::MAX)->IsAdsReady(MakeAdsUnit({.m_Type = type}));
}

bool AdsManager::IsRewardReady() { return IsReady(AD_Type::RewardVideo); }
bool AdsManager::IsInterstitialReady() { return IsReady(AD_Type::Interstitial); }

void AdsManager::PlayReward(ResultCallback callback, const std::string& placement) {
    if (!IsRewardReady()) return;
    // IsRewardReady has found the list filled, so the unit is used without a null check.
    // PlayInterstitial makes no such test first and has to check its unit.
    const AdsUnit unit = AdDispatcher::PickAdsUnitDefine(rewardReady_, true);
    DebugUtil::Log("AdsManager.PlayReward ----> {} more ready", rewardReady_.size());
    // Whoever still waits for an earlier ad will not hear of it any more.
    AnswerReward(false);
    rewardCallback_ = std::move(callback);
    // The callback is stored before playing, so a report that arrives during the call finds it.
    // When the provider refuses, no report will follow, so the false is queued here.
    if (!Play(unit, placement)) AnswerReward(false);
}

void AdsManager::PlayInterstitial(Action callback, const std::string& placement) {
    if (CorvaneNativeBridge::IsInterstitialAdReady()) return CorvaneNativeBridge::TryShowInterstitialAd();
    DebugUtil::Log("AdsManager.PlayInterstitial ----> {} ready", interstitialReady_.size());
    const AdsUnit unit = AdDispatcher::PickAdsUnitDefine(interstitialReady_, true);
    if (!unit) return;
    interstitialCallback_ = std::move(callback);
    Play(unit, placement);
}

bool AdsManager::Play(const AdsUnit& unit, const std::string& placement) {
    DebugUtil::Log("AdsManager plays a unit of {} at {}: type {}, floor {}", unit->m_PluginName, placement,
                   static_cast<int>(unit->m_Type), unit->m_EcpmFloor);
    IAdsProvider* provider = Provider(unit->m_PluginName);
    if (!provider) return false;
    const bool accepted = provider->PlayAds(unit, placement);
    LogAdEvent(unit->m_Type, AD_Event_Type::Impression);
    return accepted;
}

bool AdsManager::IsOfferwallReady(const std::string& name) {
    // An offer wall is asked about without a unit. MaxPlugin answers false to a null unit, so it
    // is never ready as an offer wall.
    return IsOnline() && Provider(name) && Provider(name)->IsAdsReady(nullptr);
}

bool AdsManager::ShowOfferwall(const std::string& name, int waitRequestMilliseconds,
                               ResultCallback showPreCallback, ResultCallback showPostCallback) {
    if (!IsOfferwallReady(name)) {
        CallOnce(showPreCallback, false);
        return false;
    }
    Provider(name)->PlayAds(MakeAdsUnit({.m_Type = AD_Type::OfferWall,
                                         .show_pre_callback = std::move(showPreCallback),
                                         .show_post_callback = std::move(showPostCallback),
                                         .m_wait_request_millisecond = waitRequestMilliseconds}),
                            {});
    return true;
}

void AdsManager::OnAdsLoadFinish(const AdsUnit& unit, const SDKError* error) {
    // A failure ends here with an event and lists nothing. kErrorDelayed does not count as one:
    // the report goes on, and its unit is listed like a loaded one.
    if (error && error->Failed() && error->err != Constants::kErrorDelayed) {
        return EventManager::Instance().Trigger<AdsLoadFailEvent>().Data().Trigger();
    }
    if (!unit) return DebugUtil::Log("the coming unit is nulllllllllllll");
    if (auto* ready = ReadyList(unit->m_Type)) {
        ready->push_back(unit);
        AdDispatcher::SortAdUnits(*ready);
    }
}

void AdsManager::OnAdsPlayFinish(const AdsUnit& unit, const SDKError* error) {
    DebugUtil::Log("AdsManager.OnAdsPlayFinish ----> ads play finished for id:{0}, error is {1}",
                   unit->m_PluginName, error ? error->ToString() : "null");
    if (!unit->m_DestorySelf) return;
    // Erasing compares pointers, so only the very object in the list is removed. A unit that the
    // provider made afresh for this report matches nothing there.
    if (auto* ready = ReadyList(unit->m_Type)) std::erase(*ready, unit);
    if (unit->m_Type == AD_Type::RewardVideo) {
        // Queued, so that the music resumes before the caller hears back. When a rewarded ad
        // closes normally, the queue gets the music here and then the callback from OnAdsWatched,
        // which knows whether the reward was earned.
        queue_.push_back([] { AudioManager::Instance().ResumeAllMusic(); });
        if (error && error->Failed()) AnswerReward(false);
    } else if (unit->m_Type == AD_Type::Interstitial) {
        // The exchange empties the member, so a second finish report can't run the same callback
        // again.
        queue_.push_back(std::exchange(interstitialCallback_, nullptr));
    }
}

void AdsManager::OnAdsWatched(const AdsUnit& unit) {
    DebugUtil::Log("AdsManager.OnAdsWatched");
    DebugUtil::Log("AdsManager.OnAdsWatched for place ----> {0}", "");
    if (unit->m_Type == AD_Type::RewardVideo) AnswerReward(unit->m_Need_Reward);
    if (auto* ready = ReadyList(unit->m_Type); ready && unit->m_DestorySelf) std::erase(*ready, unit);
}

// The callback is taken now, so that the answer can't reach someone who plays before the next tick.
void AdsManager::AnswerReward(bool rewarded) {
    // With nobody waiting there is nothing to queue. The exchange also makes the first answer the
    // only one: after a failed play has queued false, a later watched report finds no callback.
    if (rewardCallback_) queue_.push_back(std::bind_front(std::exchange(rewardCallback_, nullptr), rewarded));
}

// After an exception, the rest waits for the next tick.
void AdsManager::RunQueuedActions() {
    while (!queue_.empty()) {
        // The action leaves the queue before it runs, so one that throws is not run again. An
        // action may queue more, and those run in this same loop.
        Action action = std::move(queue_.front());
        queue_.pop_front();
        CallOnce(action);
    }
}

void AdsManager::Forward(auto operation, auto... arguments) {
    // The result of the operation is not passed back, so IsMuted has to ask the provider itself.
    if (IAdsProvider* mediation = Provider(Constants::MAX)) (mediation->*operation)(arguments...);
}

void AdsManager::HandleLoad(AD_Type type) { Forward(&IAdsProvider::HandleLoad, type); }
void AdsManager::ShowBanner() { Forward(&IAdsProvider::ShowBanner); }
void AdsManager::HideBanner() { Forward(&IAdsProvider::HideBanner); }
void AdsManager::ShowMrec() { Forward(&IAdsProvider::ShowMRec); }
void AdsManager::HideMrec() { Forward(&IAdsProvider::HideMRec); }
void AdsManager::UpdateBannerPosition(float x, float y) {
    Forward(&IAdsProvider::UpdateBannerPosition, x, y);
}
void AdsManager::UpdateMRECPosition(float x, float y) { Forward(&IAdsProvider::UpdateMRECPosition, x, y); }
void AdsManager::SetBannerWidth(float width) { Forward(&IAdsProvider::SetBannerWidth, width); }
void AdsManager::SetMuted(bool muted) { Forward(&IAdsProvider::SetMuted, muted); }
bool AdsManager::IsMuted() { return Provider(Constants::MAX) && Provider(Constants::MAX)->IsMuted(); }

void AdsManager::SpendCurrency() {
    for (const auto& provider : std::views::values(providers_)) provider->SpendCurrency();
}

void AdsManager::SetTestDeviceAdvertisingIdentifiers(const std::string& adid) {
    if (adid.empty()) return;
    for (const auto& provider : std::views::values(providers_))
        provider->SetTestDeviceAdvertisingIdentifiers(adid);
}

std::string AdsManager::InterstitialStatus() const { return Status(interstitialReady_); }
std::string AdsManager::RewardVideoStatus() const { return Status(rewardReady_); }

void PlayRV(const Action& hideDebugPanel) {
    AdsManager::Instance().PlayReward(
        [](bool rewarded) { DebugUtil::Log("RV播放结果:{}", rewarded ? "True" : "False"); }, "place01");
    // The panel closes whether or not an ad was ready; with none ready, the logging callback is
    // never called.
    hideDebugPanel();
}

}  // namespace brisko::Adaptix

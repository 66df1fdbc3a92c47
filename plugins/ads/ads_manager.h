// The one entry point for ads. It keeps the loaded units, plays the best, and answers its callers.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "plugins/ads/ads_unit_define.h"

namespace brisko::Adaptix {

class IAdsProvider;
struct SDKError;

// Main thread only. Callbacks run from its per-frame tick, in the order of the providers' reports.
class AdsManager : public Singleton<AdsManager> {
public:
    using ResultCallback = std::function<void(bool)>;

    void Initialize(bool isLowPowerDevice);
    // Stops listening to the providers.
    void Clear();
    void OnDestroy() { Clear(); }

    bool IsRewardReady();
    // With nothing ready the callback never runs, so ask first. Otherwise it hears exactly once whether
    // the reward was earned; granting it is up to the caller.
    void PlayReward(ResultCallback callback, const std::string& placement);

    bool IsInterstitialReady();
    // The callback runs after the ad has closed. It never runs with nothing loaded, nor when the host
    // shows an interstitial of its own.
    void PlayInterstitial(Action callback, const std::string& placement);

    bool IsOfferwallReady(const std::string& name);
    bool ShowOfferwall(const std::string& name, int waitRequestMilliseconds, ResultCallback showPreCallback,
                       ResultCallback showPostCallback);

    // These do nothing before Initialize.
    void HandleLoad(AD_Type type);
    void ShowBanner();
    void HideBanner();
    void ShowMrec();
    void HideMrec();
    void UpdateBannerPosition(float x, float y);
    void UpdateMRECPosition(float x, float y);
    void SetBannerWidth(float width);
    void SetMuted(bool muted);
    bool IsMuted();
    void SpendCurrency();
    void SetTestDeviceAdvertisingIdentifiers(const std::string& adid);

    // One line for each loaded unit, best first.
    std::string InterstitialStatus() const;
    std::string RewardVideoStatus() const;
    int InterstitialBufferCount() const { return static_cast<int>(interstitialReady_.size()); }
    int RewardBufferCount() const { return static_cast<int>(rewardReady_.size()); }

private:
    friend Singleton;
    AdsManager();

    void InitializeAllPlugins(bool isLowPowerDevice);
    void InitListeners();
    void LoadAllAds();

    IAdsProvider* Provider(const std::string& name) const;
    void Forward(auto operation, auto... arguments);
    std::vector<AdsUnit>* ReadyList(AD_Type type);
    bool IsReady(AD_Type type);
    bool Play(const AdsUnit& unit, const std::string& placement);
    void AnswerReward(bool rewarded);
    void RunQueuedActions();

    void OnAdsLoadFinish(const AdsUnit& unit, const SDKError* error);
    void OnAdsPlayFinish(const AdsUnit& unit, const SDKError* error);
    void OnAdsWatched(const AdsUnit& unit);

    std::map<std::string, std::shared_ptr<IAdsProvider>> providers_;
    std::vector<AdsUnit> interstitialReady_, rewardReady_;
    Action interstitialCallback_;
    ResultCallback rewardCallback_;
    std::deque<Action> queue_;
    Lifetime listening_;
};

// The debug panel's option that plays a rewarded ad.
void PlayRV(const Action& hideDebugPanel);

}  // namespace brisko::Adaptix

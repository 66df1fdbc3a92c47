// The ad provider over the mediation SDK. It keeps one rewarded and one interstitial ad loading or loaded,
// and passes every revenue report on to attribution and analytics.
#pragma once

#include <memory>

#include "platform/base/lifetime.h"
#include "platform/services/mediation_sdk.h"
#include "plugins/ads/ads_event_dispatcher.h"
#include "plugins/core/providers.h"

namespace brisko::Adaptix {

class MaxPlugin final : public IAdsProvider, public Lifetime {
public:
    explicit MaxPlugin(std::shared_ptr<AdsEventDispatcher> dispatcher) : dispatcher_(std::move(dispatcher)) {}

    // Throws when its record names no rewarded or no interstitial unit.
    void Initialize() override;
    bool PlayAds(const AdsUnit& unit, const std::string& placement) override;
    bool IsAdsReady(const AdsUnit& unit) override;
    // Loading starts when the SDK has.
    std::vector<AdsUnit> PreloadAds() override { return {}; }
    void HandleLoad(AD_Type type) override;

    void ShowBanner() override { SetVisible(AdFormat::Banner, true); }
    void HideBanner() override { SetVisible(AdFormat::Banner, false); }
    void ShowMRec() override { SetVisible(AdFormat::MRec, true); }
    void HideMRec() override { SetVisible(AdFormat::MRec, false); }
    void UpdateBannerPosition(float x, float y) override { Move(AdFormat::Banner, x, y); }
    void UpdateMRECPosition(float x, float y) override { Move(AdFormat::MRec, x, y); }
    void SetBannerWidth(float width) override { sdk_.SetBannerWidth(UnitId(AdFormat::Banner), width); }

    void SetMuted(bool muted) override { sdk_.SetMuted(muted); }
    bool IsMuted() override { return sdk_.IsMuted(); }
    void SetTestDeviceAdvertisingIdentifiers(const std::string& adid) override;
    void SpendCurrency() override {}

    void DisposePlugin(std::string_view) override { throw NotImplemented("DisposePlugin"); }
    bool DisposeAd(const AdsUnit&) override { throw NotImplemented("DisposeAd"); }

private:
    const std::string& UnitId(AdFormat format) const { return unitIds_.at(static_cast<size_t>(format)); }
    void SetVisible(AdFormat format, bool visible) { sdk_.SetViewVisible(format, UnitId(format), visible); }
    void Move(AdFormat format, float x, float y) { sdk_.MoveView(format, UnitId(format), x, y); }

    void OnSdkStarted();
    void Listen(Signal<const std::string&>& signal, const char* what, Action then, bool warn = false);
    void ListenToFullScreen(AdFormat format);
    void OnLoadFailed(AdFormat format);
    void OnDisplayFailed(AdFormat format);
    void OnHidden(AdFormat format);
    void RequestLoad(AdFormat format);
    void Load(AdFormat format);
    void SetUserIdOnce();

    std::shared_ptr<AdsEventDispatcher> dispatcher_;
    MediationSdk& sdk_ = MediationSdk::Current();
    // By format; empty where none is configured.
    std::array<std::string, 4> unitIds_;
    // The rewarded ad on screen has earned its reward.
    bool needReward_ = false;
    bool userIdSet_ = false;
};

}  // namespace brisko::Adaptix

// The kinds of service that a plug-in may offer, besides logging in.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "plugins/ads/ads_unit_define.h"
#include "session/social/plugin_params.h"
#include "session/social/service_provider.h"

namespace brisko::Adaptix {

// An operation of the interface that this provider does not have.
struct NotImplemented : std::logic_error {
    explicit NotImplemented(const std::string& operation) : logic_error(operation + " is not implemented") {}
};

class IAdsProvider : public IServiceProvider {
public:
    virtual void Initialize() = 0;
    // Tells whether it will show the ad.
    virtual bool PlayAds(const AdsUnit& unit, const std::string& placement) = 0;
    virtual bool DisposeAd(const AdsUnit& unit) = 0;
    virtual bool IsAdsReady(const AdsUnit& unit) = 0;
    virtual std::vector<AdsUnit> PreloadAds() = 0;
    virtual void SpendCurrency() = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual bool IsMuted() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowMRec() = 0;
    virtual void HideMRec() = 0;
    virtual void UpdateBannerPosition(float x, float y) = 0;
    virtual void UpdateMRECPosition(float x, float y) = 0;
    virtual void SetBannerWidth(float width) = 0;
    virtual void SetTestDeviceAdvertisingIdentifiers(const std::string& adid) = 0;
    virtual void HandleLoad(AD_Type type) = 0;

    std::string ToString() const { return "[AdProvider.Config myDefine:" + m_PluginDefine.ToString() + "]"; }

    int m_RewardWeight = 0;
    int m_InterstitialWeight = 0;
    int m_MaxRetryTimes = 0;
    float m_RetryCacheWaitSeconds = 0;

protected:
    float m_StartPlayAdsTime = 0;
    AD_PlayingProgress m_VideoPlayProgress = AD_PlayingProgress::Idle;
};

class IDataStatProvider : public IServiceProvider {
public:
    virtual void Initialize() = 0;
    virtual void TrackEvent(const std::string& eventId, int64_t secondsInUTC, const std::string& info) = 0;
    virtual std::string GetTrackeeID() = 0;
    virtual std::string GetTrackerUrl(const std::string& name) = 0;
};

class ILogProvider : public IServiceProvider {
public:
    virtual void SendLog(const std::string& logFilePath) = 0;
    virtual void SendErrorReport(const PARAMErrorReport& report) = 0;
};

}  // namespace brisko::Adaptix

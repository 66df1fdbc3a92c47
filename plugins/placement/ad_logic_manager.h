// The policy over the ads facade: whether a placement may show an ad, and the analytics of the ad funnel.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/manager.h"
#include "plugins/ads/ads_unit_define.h"
#include "proto/bi.pb.h"
#include "protocol/messages.h"

namespace brisko {

class AdPlacementMonitor;

class AdLogicManager : public Manager<AdLogicManager> {
public:
    using Reason = pb::BiEventCommon::CommonMonetizationAdEventFailedReason;
    // True forbids an ad at that placement.
    using FailDelegate = std::function<bool(const std::string& placementId)>;
    using ShowCallback = std::function<void(bool, const std::string&)>;
    using WallCallback = std::function<void(bool)>;

    // At first no reason forbids anything. A type that can't be shown is refused.
    void RegisterFailDelegate(Adaptix::AD_Type type, Reason reason, FailDelegate fail);

    bool ShouldShowRV(const std::string& placementId, bool withBI);
    bool ShouldShowInterstitial(const std::string& placementId, bool withBI);
    // These three have no analytics event.
    bool ShouldShowBanner(const std::string& placementId, bool withBI = false);
    bool ShouldShowMrec(const std::string& placementId, bool withBI = false);
    bool ShouldShowOfferWall(const std::string& placementId, bool withBI = false);

    // False when a reason forbids the ad. An empty callback keeps an earlier one that has not run.
    bool TryShowRewardedVideoInternal(const std::string& placementId, ShowCallback callback);
    bool TryShowInterstitialInternal(const std::string& placementId, ShowCallback callback);
    bool TryShowBannerInternal(const std::string& placementId);
    bool TryShowMrecrInternal(const std::string& placementId);
    bool TryShowOfferWallInternal(const std::string& placementId, const std::string& name,
                                  int waitRequestMilliseconds, WallCallback showPreCallback,
                                  WallCallback showPostCallback);

    // Whether a full-screen ad was asked for since the last call.
    bool specialOrder() { return std::exchange(specialOrder_, false); }

    // Monitors may come and go at any time, also from within a check.
    void RegisterPlacementMonitor(std::shared_ptr<AdPlacementMonitor> monitor);
    void UnregisterPlacementMonitor(const AdPlacementMonitor& monitor);

    // How often a monitored button has come into view.
    int ValidShouleTotalCnt = 0;

private:
    void OnCreate() override;
    Routine WatchMonitors();
    Routine PreloadInterstitial();

    std::optional<Reason> Forbidding(Adaptix::AD_Type type, const std::string& placementId);
    std::shared_ptr<ShowCallback> BeginFullScreen(std::shared_ptr<ShowCallback>& pending,
                                                  ShowCallback callback);

    std::map<Adaptix::AD_Type, std::map<Reason, FailDelegate>> fails_;
    // Shared with the show that will answer it, so that an earlier show can't answer a later caller.
    std::shared_ptr<ShowCallback> rewardedCallback_, interstitialCallback_;
    std::vector<std::shared_ptr<AdPlacementMonitor>> monitors_;
    bool specialOrder_ = false;
};

}  // namespace brisko

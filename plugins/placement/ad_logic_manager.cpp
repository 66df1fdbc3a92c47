/*
 * Decides whether an ad may appear at a placement, then passes the show to AdsManager and logs
 * each stage of it. Every question of permission goes through one walk over the delegates in
 * fails_, and the first one that forbids supplies the reason for the refusal. For full-screen ads
 * the caller's callback sits in a shared holder until the facade answers. Two routines started on
 * creation run beside this: one polls the registered monitors, the other waits to preload an
 * interstitial.
 */
#include "plugins/placement/ad_logic_manager.h"

#include "analytics/events/bi_manager.h"
#include "framework/core/debug_util.h"
#include "framework/scheduling/delay_action_manager.h"
#include "plugins/ads/ads_manager.h"
#include "plugins/placement/ad_placement_monitor.h"
#include "plugins/placement/reward_watch_count.h"
#include "protocol/names.h"

namespace brisko {
namespace {

using Adaptix::AD_Type;
using Adaptix::AdsManager;
using Bi = pb::BiEventCommon;
using Reason = AdLogicManager::Reason;

constexpr size_t kMostMonitors = 15;
// Both the delay before the first question and the pause between later ones.
constexpr double kPreloadWaitSeconds = 2;

constexpr Reason kPaid = Bi::COMMON_MONETIZATION_EVENT_REASON_AD_PAID;
constexpr Reason kNewUser = Bi::COMMON_MONETIZATION_EVENT_REASON_AD_NEWUSERLEVEL;
constexpr Reason kOverDisplay = Bi::COMMON_MONETIZATION_EVENT_REASON_AD_OVERDISPLAY;
constexpr Reason kCooldown = Bi::COMMON_MONETIZATION_EVENT_REASON_AD_SEPERATE_COOLDOWN;
constexpr Reason kNoFill = Bi::COMMON_MONETIZATION_EVENT_REASON_AD_NOFILL;
constexpr Reason kMysteryPower = Bi::COMMON_MONETIZATION_EVENT_REASON_AD_MYSTERY_POWER;

// The ad types that can be shown, and how the log speaks of each.
struct Wording {
    const char* shortName;
    // Opens the warning about a refusal; the placement id follows it directly.
    const char* refusal;
};
// Also the list of supported types: OnCreate makes delegate slots for these keys alone, and
// Forbidding looks its type up with at(), which throws for a type that has no entry.
const std::map<AD_Type, Wording> kWordings = {{AD_Type::RewardVideo, {"激励", "不能曝光激励视频"}},
                                              {AD_Type::Interstitial, {"插屏", "不能曝光插屏"}},
                                              {AD_Type::Banner, {"Banner", "不能曝banner"}},
                                              {AD_Type::Mrec, {"Mrec", "不能曝Mrec"}},
                                              {AD_Type::OfferWall, {"OfferWall", "不能曝OfferWall"}}};

// Reasons that last are asked about again and again, so their events are debounced by these milliseconds.
using Delays = std::map<Reason, int>;
// A reason without an entry gets a delay of 0. For a rewarded video kNoFill waits 5200 ms, while
// kPaid, listed for interstitials only, waits 0.
const Delays kRewardedDelays = {{kNewUser, 5100}, {kOverDisplay, 5100}, {kCooldown, 5100}, {kNoFill, 5200}};
const Delays kInterstitialDelays = {
    {kPaid, 1000}, {kNewUser, 1000}, {kCooldown, 1000}, {kNoFill, 1000}, {kMysteryPower, 1000}};

void Report(Bi::CommonMonetizationAdEventType type, const std::string& placementId, Reason reason = {}) {
    BIManager::Instance().SendCommonMonetizationAdEvent(type, placementId, reason);
}

void ReportRefusal(Bi::CommonMonetizationAdEventType type, const std::string& placementId, Reason reason,
                   const Delays& delays) {
    // The key is the placement id alone, so refusals at one placement share a debounce whatever
    // their reason. The closure copies the id, because the caller's string may be gone when it
    // runs.
    DelayActionManager::Instance().DebounceInMainThread(placementId,
                                                        delays.contains(reason) ? delays.at(reason) : 0,
                                                        [=] { Report(type, placementId, reason); });
}

// An ad may take the user out of the app for good.
void ReportDisplay(Bi::CommonMonetizationAdEventType type, const std::string& placementId) {
    Report(type, placementId);
    BIManager::Instance().LocalBackupImmediately();
}

}  // namespace

void AdLogicManager::OnCreate() {
    // Fills every slot with a delegate that allows the ad. From then on, a type being present in
    // fails_ is what RegisterFailDelegate takes as proof of support, and an empty delegate in the
    // walk means that someone registered an empty one.
    for (const auto& [type, wording] : kWordings) {
        for (int reason = 0; reason <= Bi::CommonMonetizationAdEventFailedReason_MAX; ++reason) {
            fails_[type][static_cast<Reason>(reason)] = [](const std::string&) { return false; };
        }
    }
    StartRoutine(WatchMonitors());
    StartRoutine(PreloadInterstitial());
}

Routine AdLogicManager::WatchMonitors() {
    for (;;) {
        // Walks a copy, since a check may register or unregister monitors and so change monitors_.
        // The copy also keeps each monitor alive during its own check. The count skips one that
        // was removed earlier in this pass; one that was added waits for the next pass.
        for (const auto& monitor : std::vector(monitors_)) {
            if (std::ranges::count(monitors_, monitor)) Contain([&] { monitor->Check(); });
        }
        co_await WaitSeconds(AdPlacementMonitor::kInterval);
    }
}

Routine AdLogicManager::PreloadInterstitial() {
    // Held by reference across the waits, so a delegate registered later is seen: map elements
    // stay in place, and registering assigns into the same slot. If the delegate answers true
    // after 2 and 4 seconds and false after 6, the load is requested once, after about 6 seconds.
    const FailDelegate& hasPaid = fails_[AD_Type::Interstitial][kPaid];
    do {
        co_await WaitSeconds(kPreloadWaitSeconds);
    } while (!hasPaid || hasPaid(""));
    AdsManager::Instance().HandleLoad(AD_Type::Interstitial);
}

void AdLogicManager::RegisterFailDelegate(AD_Type type, Reason reason, FailDelegate fail) {
    if (!fails_.contains(type)) return DebugUtil::LogError("还没支持这种类型");
    // Replaces the earlier delegate, so each type and reason has one at most.
    fails_[type][reason] = std::move(fail);
}

std::optional<Reason> AdLogicManager::Forbidding(AD_Type type, const std::string& placementId) {
    const Wording& wording = kWordings.at(type);
    // Copied so that a delegate may register another while it runs without destroying itself or
    // upsetting the loop. The map yields the reasons in ascending enum order, which decides the
    // one reported when several apply.
    std::vector<std::pair<Reason, FailDelegate>> walk(fails_[type].begin(), fails_[type].end());
    if (type == AD_Type::Interstitial) {
        // Mystery power is asked first and the rest keep their order. If it and the cooldown both
        // forbid an interstitial, the answer is kMysteryPower.
        std::ranges::stable_partition(walk, [](const auto& entry) { return entry.first == kMysteryPower; });
    }
    for (const auto& [reason, forbids] : walk) {
        // An empty delegate is logged and forbids nothing; calling it would throw.
        if (!forbids) {
            DebugUtil::LogError("{} 缺少{}类型委托！！！", wording.shortName, MemberName(reason));
        } else if (forbids(placementId)) {
            DebugUtil::LogWarning("{}{}广告位，原因是：{}", wording.refusal, placementId, MemberName(reason));
            return reason;
        }
    }
    return std::nullopt;
}

bool AdLogicManager::ShouldShowRV(const std::string& placementId, bool withBI) {
    const auto reason = Forbidding(AD_Type::RewardVideo, placementId);
    // Callers that only poll pass false for withBI, so that asking leaves no refusal event behind.
    if (reason && withBI) {
        ReportRefusal(Bi::COMMON_MONETIZATION_EVENT_REWARD_VIDEO_SHOULD_NOT_DISPLAY, placementId, *reason,
                      kRewardedDelays);
    }
    return !reason;
}

bool AdLogicManager::ShouldShowInterstitial(const std::string& placementId, bool withBI) {
    const auto reason = Forbidding(AD_Type::Interstitial, placementId);
    if (reason && withBI) {
        ReportRefusal(Bi::COMMON_MONETIZATION_EVENT_INTERSTITIAL_AD_SHOULD_NOT_DISPLAY, placementId, *reason,
                      kInterstitialDelays);
    }
    return !reason;
}

bool AdLogicManager::ShouldShowBanner(const std::string& placementId, bool) {
    return !Forbidding(AD_Type::Banner, placementId);
}
bool AdLogicManager::ShouldShowMrec(const std::string& placementId, bool) {
    return !Forbidding(AD_Type::Mrec, placementId);
}
bool AdLogicManager::ShouldShowOfferWall(const std::string& placementId, bool) {
    return !Forbidding(AD_Type::OfferWall, placementId);
}

auto AdLogicManager::BeginFullScreen(std::shared_ptr<ShowCallback>& pending, ShowCallback callback)
    -> std::shared_ptr<ShowCallback> {
    // A new callback gets a new holder, while a show already under way keeps the old one in its
    // closure. Say show A brings callback a and show B brings b: A still answers a. A third show
    // with an empty callback then shares b's holder.
    if (callback || !pending) pending = std::make_shared<ShowCallback>(std::move(callback));
    specialOrder_ = true;
    return pending;
}

bool AdLogicManager::TryShowRewardedVideoInternal(const std::string& placementId, ShowCallback callback) {
    DebugUtil::Log("尝试展示激励视频 ：{}", placementId);
    // A refusal here sends no event, whereas the interstitial path below asks with true and does
    // report it.
    if (!ShouldShowRV(placementId, false)) return false;
    ReportDisplay(Bi::COMMON_MONETIZATION_EVENT_REWARD_VIDEO_DISPLAY, placementId);
    const auto caller = BeginFullScreen(rewardedCallback_, std::move(callback));
    // Runs when the facade answers, perhaps long after this method has returned, so it owns copies
    // of the id and the holder and uses nothing of this manager.
    const auto onResult = [=](bool rewarded) {
        Report(rewarded ? Bi::COMMON_MONETIZATION_EVENT_REWARD_VIDEO_DISPLAY_SUCCESS
                        : Bi::COMMON_MONETIZATION_EVENT_REWARD_VIDEO_USER_CANCELED,
               placementId);
        // Counted before the caller is told, so its callback already finds this ad in the day's
        // count. A cancelled video does not count.
        if (rewarded) AddRewardWatchCount();
        CallOnce(*caller, rewarded, "");
    };
    AdsManager::Instance().PlayReward(onResult, placementId);
    // True means that the ad was requested, not that it was watched; the outcome comes through the
    // callback.
    return true;
}

bool AdLogicManager::TryShowInterstitialInternal(const std::string& placementId, ShowCallback callback) {
    DebugUtil::Log("尝试展示插屏广告 ：{}", placementId);
    if (!ShouldShowInterstitial(placementId, true)) return false;
    ReportDisplay(Bi::COMMON_MONETIZATION_EVENT_INTERSTITIAL_AD_DISPLAY, placementId);
    const auto caller = BeginFullScreen(interstitialCallback_, std::move(callback));
    // Closing is the one outcome passed on here, so the caller gets true.
    const auto onClosed = [=] {
        Report(Bi::COMMON_MONETIZATION_EVENT_INTERSTITIAL_AD_DISPLAY_SUCCESS, placementId);
        CallOnce(*caller, true, "");
    };
    AdsManager::Instance().PlayInterstitial(onClosed, placementId);
    return true;
}

bool AdLogicManager::TryShowBannerInternal(const std::string& placementId) {
    DebugUtil::Log("尝试展示Banner ：{}", placementId);
    if (!ShouldShowBanner(placementId)) return false;
    AdsManager::Instance().ShowBanner();
    return true;
}

bool AdLogicManager::TryShowMrecrInternal(const std::string& placementId) {
    DebugUtil::Log("尝试展示Mrec ：{}", placementId);
    if (!ShouldShowMrec(placementId)) return false;
    AdsManager::Instance().ShowMrec();
    return true;
}

bool AdLogicManager::TryShowOfferWallInternal(const std::string& placementId, const std::string& name,
                                              int waitRequestMilliseconds, WallCallback showPreCallback,
                                              WallCallback showPostCallback) {
    DebugUtil::Log("尝试展示OfferWall ：{}", placementId);
    if (!ShouldShowOfferWall(placementId)) return false;
    ReportDisplay(Bi::COMMON_MONETIZATION_EVENT_OFFERWALL_AD_DISPLAY, placementId);
    const auto onResult = [=](bool shown) {
        if (shown) Report(Bi::COMMON_MONETIZATION_EVENT_OFFERWALL_AD_DISPLAY_SUCCESS, placementId);
        if (showPostCallback) showPostCallback(shown);
    };
    // Unlike the other shows, this returns the facade's own answer, so it can be false after the
    // display event has gone out. It does not go through BeginFullScreen either, and so leaves
    // specialOrder_ alone.
    return AdsManager::Instance().ShowOfferwall(name, waitRequestMilliseconds, std::move(showPreCallback),
                                                onResult);
}

void AdLogicManager::RegisterPlacementMonitor(std::shared_ptr<AdPlacementMonitor> monitor) {
    monitors_.push_back(std::move(monitor));
    // The limit only warns: a 16th monitor is logged but still kept and checked.
    if (monitors_.size() > kMostMonitors)
        DebugUtil::LogError("$同时监控的广告位数量超过15个，请检测是否存在滥用！！！");
}

void AdLogicManager::UnregisterPlacementMonitor(const AdPlacementMonitor& monitor) {
    // Matches by address; a monitor that is not registered is ignored.
    std::erase_if(monitors_, [&](const auto& registered) { return registered.get() == &monitor; });
}

}  // namespace brisko

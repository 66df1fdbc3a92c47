/*
 * Turns the state of an ad button into one exposure event for each time it comes into view. A
 * monitor registers itself with AdLogicManager on creation, and the manager's routine then calls
 * Check. Check applies the conditions common to all monitors, and the derived classes add their
 * own and choose the event.
 */
#include "plugins/placement/ad_placement_monitor.h"

#include "analytics/events/bi_manager.h"
#include "framework/core/debug_util.h"
#include "platform/engine/time.h"
#include "platform/ui/controls.h"
#include "plugins/placement/ad_logic_manager.h"

namespace brisko {
namespace {

using Bi = pb::BiEventCommon;

struct UICamera {
    Transform node;
};
// One camera slot in the current engine, shared by all rewarded-video monitors.
Transform& Camera() { return Engine::Current().Slot<UICamera>().node; }

void ReportExposure(Bi::CommonMonetizationAdEventType type, std::string_view kind,
                    const std::string& placementId) {
    BIManager::Instance().SendCommonMonetizationAdEvent(type, placementId);
    DebugUtil::Log("曝光检测 {}广告位：{} 曝光一次", kind, placementId);
}

}  // namespace

void AdPlacementMonitor::OnCreate() {
    AdLogicManager& manager = AdLogicManager::Instance();
    // Kept weakly, because the manager's list already owns the monitor and a strong pointer back
    // would form a cycle.
    manager_ = std::static_pointer_cast<AdLogicManager>(manager.shared_from_this());
    manager.RegisterPlacementMonitor(std::static_pointer_cast<AdPlacementMonitor>(shared_from_this()));
}

void AdPlacementMonitor::OnDestroy() {
    customCheck_ = nullptr;
    if (const auto manager = manager_.lock()) manager->UnregisterPlacementMonitor(*this);
}

void AdPlacementMonitor::LogAlreadyBound() { DebugUtil::LogError("$已经绑定了"); }

void AdPlacementMonitor::Follow(std::string placementId, CustomCheck customCheck) {
    placementId_ = std::move(placementId);
    customCheck_ = std::move(customCheck);
    if (placementId_.empty()) DebugUtil::LogError("placementId为无效值");
    if (!Button(GetNode())) DebugUtil::LogError("需要绑定在button上");
}

void AdPlacementMonitor::Check() {
    if (Time::SinceStart() - lastCheckTime_ <= kInterval) return;
    lastCheckTime_ = Time::SinceStart();
    const Button button = GetNode();
    // Leaves validShould_ as it was, so a pause in checking is not taken for the button going out
    // of view.
    if (placementId_.empty() || !button || !CanCheck()) return;

    // A copy, since the check may destroy this monitor.
    const CustomCheck customCheck = customCheck_;
    const bool visible = button.IsActiveInHierarchy() && button.Flag("enabled") && button.IsInteractable() &&
                         (!customCheck || customCheck()) && IsOnOffer();
    // The new state is stored whether or not it is reported. The sequence hidden, visible,
    // visible, hidden, visible therefore gives two reports.
    if (std::exchange(validShould_, visible) || !visible) return;
    ReportVisible();
    ++AdLogicManager::Instance().ValidShouleTotalCnt;
}

void AdOfferWallPlacementMonitor::ReportVisible() const {
    ReportExposure(Bi::COMMON_MONETIZATION_EVENT_OFFERWALL_AD_SHOULD_DISPLAY, "offerwall", placementId_);
}

void AdRewardedVideoPlacementMonitor::BindUICamera(const Node& camera) { Camera() = camera; }

bool AdRewardedVideoPlacementMonitor::CanCheck() const { return static_cast<bool>(Camera()); }

bool AdRewardedVideoPlacementMonitor::IsOnOffer() const {
    const Rect seen = Camera().WorldRect();
    const Vec2 at = Transform(GetNode()).Position().XY();
    // The button's position is tested, not its whole area, and a position level with the
    // rectangle's own x or y does not count. Permission is asked without analytics, since this
    // runs on every check.
    return seen.Contains(at) && at.x != seen.x && at.y != seen.y &&
           AdLogicManager::Instance().ShouldShowRV(placementId_, false);
}

void AdRewardedVideoPlacementMonitor::ReportVisible() const {
    ReportExposure(Bi::COMMON_MONETIZATION_EVENT_REWARD_VIDEO_SHOULD_DISPLAY, "激励", placementId_);
}

}  // namespace brisko

/*
 * Runs the Task tab: it builds the view on first show, hands the wheel, sign-in and mission panels
 * to their own binders, and keeps the header's money, avatar and VIP buttons current. Show is the
 * entry; it calls Init, which does its building once, and then JumpTo, which two header buttons
 * also use to glide to a group. After that, notifications drive the refreshes. A guide hand is
 * shown in the wheel group until the first button click, and a stored flag keeps it from coming
 * back. OnDestroy undoes the registration and stops the glide.
 */
#include "gamecentre/tasks/ui_task_group.h"

#include <algorithm>

#include "analytics/events/report.h"
#include "framework/events/notify_manager.h"
#include "framework/images/atlas_manager.h"
#include "framework/ui/ui_manager.h"
#include "gamecentre/avatars/choose_avatar_page_context.h"
#include "gamecentre/badges/red_point_controller.h"
#include "gamecentre/hub/game_center_page_context.h"
#include "gamecentre/missions/mission_context.h"
#include "gamecentre/signin/sign_in_context.h"
#include "gamecentre/tables/avatar_config.h"
#include "gamecentre/vip/vip_module.h"
#include "gamecentre/vip/vip_page_context.h"
#include "gamecentre/wallet/wallet_module.h"
#include "gamecentre/wallet/wallet_page_context.h"
#include "gamecentre/wheel/ui_wheel.h"
#include "gamecentre/wheel/ui_wheel_dialog_context.h"
#include "platform/ui/views.h"
#include "session/storage/storage_brisko.h"
#include "session/storage/storage_manager.h"

namespace brisko {
namespace {

using Event = pb::BiEventBrisko;

constexpr double kJumpSeconds = 0.7;
// A group that the tab glides to stops this far below the header.
constexpr float kJumpMargin = 16;

struct Current {
    std::weak_ptr<Component> tab;
};

Current& Shared() { return Engine::Current().Slot<Current>(); }

// Every button at and below `node`, hidden ones too.
void CollectButtons(const Node& node, std::vector<Button>& buttons) {
    if (const Button button = node) buttons.push_back(button);
    for (const Node& child : node.Children()) CollectButtons(child, buttons);
}

StorageField<bool>& GuidedSpin() { return StorageManager::Instance().GetStorage<StorageBrisko>().GuidedSpin; }

}  // namespace

// Null before the first Init and again once the component is gone, as the slot holds only a weak
// pointer. The result doesn't keep the tab alive, so don't store it.
UITaskGroup* UITaskGroup::Instance() { return static_cast<UITaskGroup*>(Shared().tab.lock().get()); }

void UITaskGroup::Show(GameCenterPageContext& parentContext, std::string_view jumpTo) {
    Report(Event::GAME_EVENT_ENTER_TASK);
    Init(parentContext);
    view_.scrollView.SetEnabled(true);
    JumpTo(jumpTo);
}

void UITaskGroup::Init(GameCenterPageContext& parentContext) {
    // Set on each show, before the early return, so a tab that is already built follows the page
    // that shows it now.
    parentContext_ = std::static_pointer_cast<GameCenterPageContext>(parentContext.shared_from_this());
    if (std::exchange(inited_, true)) return;
    Shared().tab = shared_from_this();

    view_.FindChildren(Views::Instantiate(kView, GetNode()), true);
    UISignInBigView signInView;
    signInView.FindChildren(view_.signIn);
    signIn_ = std::make_shared<SignInContext>(signInView);
    UIMissionView missionView;
    missionView.FindChildren(view_.mission);
    missions_ = std::make_shared<MissionContext>(missionView);
    InitWheel();
    view_.spinExplainButton.OnClick().Add([] { UISpinInfoContext::Open(); });
    view_.spinRecordButton.OnClick().Add([] { UISpinRecordContext::Open(); });
    NotifyManager::Instance().Register(*this);
    InitAvatar();
    // Last, so that it also finds buttons that the panels may have added during their setup.
    InitGuide();
}

// This wheel never turns: a spin opens the wheel dialog and turns the wheel there.
void UITaskGroup::InitWheel() {
    UIWheelView wheelView;
    wheelView.FindChildren(view_.wheel);
    wheel_ = &view_.wheel.AddComponent<UIWheel>();
    wheel_->Init(wheelView, [] { UIWheelDialogContext::Open()->OnSpin(); }, {});
}

Transform UITaskGroup::SpinCoinFlyTo() const { return wheel_ ? wheel_->SpinLeftTimes() : Transform(); }

void UITaskGroup::InitGuide() {
    view_.guideHand.SetActive(false);
    if (GuidedSpin()()) return;
    view_.guideHand.SetActive(true);
    std::vector<Button> buttons;
    // Hooks the buttons that exist now; one created later won't dismiss the hand.
    CollectButtons(GetNode(), buttons);
    for (const Button& button : buttons)
        guideListeners_.emplace_back(button, button.OnClick().Add(Guard([this] { AnyButtonClicked(); })));
}

void UITaskGroup::AnyButtonClicked() {
    view_.guideHand.SetActive(false);
    // The ids kept by InitGuide take back just these handlers; other listeners on the buttons
    // stay. The exchange empties the list, so a repeat call has nothing to remove.
    for (const auto& [button, id] : std::exchange(guideListeners_, {})) button.OnClick().Remove(id);
    GuidedSpin().Set(true);
}

void UITaskGroup::InitAvatar() {
    view_.buttonMission.OnClick().Add(Guard([this] { OnClickMission(); }));
    view_.buttonSignin.OnClick().Add(Guard([this] { OnClickSignIn(); }));
    view_.buttonVip.OnClick().Add(Guard([this] { OnClickVip(); }));
    view_.buttonNotVip.OnClick().Add(Guard([this] { OnClickVip(); }));
    view_.buttonMoney.OnClick().Add(Guard([this] { OnClickMoreBriskocoin(); }));
    view_.avatarButton.OnClick().Add(Guard([this] { OnClickAvatarToShowMine(); }));

    RedPointController::Bind(view_.buttonSignin.Find("RedPoint"), RedPointConst::SignIn);
    RedPointController::Bind(view_.buttonMission.Find("RedPoint"), RedPointConst::Mission);
    RedPointController::Bind(view_.buttonVip.Find("RedPoint"), RedPointConst::Vip);
    RefreshMoney();
    RefreshAvatar();
    RefreshVipStatus();
}

void UITaskGroup::RefreshMoney() const {
    view_.textMoney.SetText(std::to_string(WalletModule::Instance().DiamondInWallet()));
}

void UITaskGroup::RefreshAvatar() const {
    const auto& avatars = Config::Avatar::AvatarConfigManager::Instance().AvatarDictionary;
    // A chosen id that isn't in the table leaves the current sprite as it is.
    if (const auto row = avatars.find(ChooseAvatarPageContext::GetAvatarId()); row != avatars.end())
        view_.avatarIcon.SetSprite(AtlasManager::GetSprite("AvatarIconAtlas", row->second.icon));
}

void UITaskGroup::RefreshVipStatus() const {
    // While the status is null both buttons are hidden, and a value other than kMember and
    // kNotMember hides both too.
    const pb::SGetVipStatus* status = VipModule::Instance().GetVipStatus();
    view_.buttonVip.SetActive(status && status->vip_status() == VipModule::kMember);
    view_.buttonNotVip.SetActive(status && status->vip_status() == VipModule::kNotMember);
}

void UITaskGroup::OnClickMission() {
    JumpTo("mission");
    Report(Event::GAME_EVENT_ENTER_TASK_BUTTON);
}

void UITaskGroup::OnClickSignIn() {
    JumpTo("sign");
    Report(Event::GAME_EVENT_ENTER_SIGNIN_BUTTON);
}

void UITaskGroup::OnClickVip() {
    VipPageContext::Open();
    Report(Event::GAME_EVENT_PLAY_ENTER_VIP, {VipModule::Instance().IsVip() ? "0" : "1"});
}

void UITaskGroup::OnClickMoreBriskocoin() {
    UIManager::Instance().ShowPage(std::make_shared<WalletPageContext>(), UIType::Page);
    Report(Event::GAME_EVENT_PLAY_ENTER_BRISKOCOIN);
}

void UITaskGroup::OnClickAvatarToShowMine() {
    Report(Event::GAME_EVENT_PLAY_ENTER_AVATAR);
    // The page is held weakly, so it may be gone by now; the click is reported either way.
    if (const auto page = parentContext_.lock()) {
        page->UpdateTotalCacheSize();
        page->OnShowMine();
    }
}

void UITaskGroup::JumpTo(std::string_view jumpTo) {
    const ScrollView scroll = view_.scrollView;
    if (jumpTo.empty()) {
        // Stops a glide still running, which would otherwise go on moving the content after the
        // jump. Scrolling is enabled here because the glide itself does so only on completing.
        jump_.Kill();
        scroll.SetEnabled(true);
        return scroll.SetVerticalNormalizedPosition(1);
    }
    const Transform target = jumpTo == "sign"      ? view_.content.Find("SignGroup")
                             : jumpTo == "mission" ? view_.content.Find("TaskGroup")
                                                   : Transform();
    // An unknown name changes nothing, not even a glide under way.
    if (!target) return;
    // Heights and positions are read next, so a pending layout has to be settled first.
    Views::FinishLayout(view_.content);
    const float range = std::max(0.f, view_.content.Height() - scroll.Height());
    // Limits the glide to what can be scrolled. With content 3000 high and a view of 1200, range
    // is 1800: a group at 900 gives 884, one at 2500 gives 2484 and so 1800, and one at 10 gives
    // -6 and so 0.
    const float to = std::clamp(target.TopLeft().y - kJumpMargin, 0.f, range);
    const float from = scroll.ContentPosition().y;
    jump_.Kill();
    scroll.StopMovement();
    // Scrolling by hand is off during the glide, so that it doesn't fight with the tween;
    // OnComplete turns it back on.
    scroll.SetEnabled(false);
    jump_ = Tween::Value(scroll, from, to, kJumpSeconds,
                         [scroll](float y) {
                             scroll.SetContentPosition({scroll.ContentPosition().x, y});
                         })
                .SetEase(Ease::OutCubic)
                .OnComplete([scroll] { scroll.SetEnabled(true); });
}

bool UITaskGroup::HandleNotify(const Notify& notify) {
    if (notify.type == NotifyTypes::BagUpdated) RefreshMoney();
    // A VIP avatar shows only while the player is VIP.
    if (notify.type == NotifyTypes::VipStatusRefreshed) {
        RefreshVipStatus();
        RefreshAvatar();
    }
    if (notify.type == NotifyTypes::AvatarChanged) RefreshAvatar();
    return false;
}

void UITaskGroup::OnDestroy() {
    // Registered by reference in Init, so it has to be taken out before the component goes.
    NotifyManager::Instance().Remove(*this);
    jump_.Kill();
}

}  // namespace brisko

/*
 * Fills the page with one cell per configured avatar and stores the player's choice. Free and VIP
 * choices are kept apart in storage, and GetAvatarId decides between them. Taps arrive through the
 * callback given to each cell; a tap that is accepted and a change of VIP status both end in
 * Refresh, which redraws the marks from storage.
 */
#include "gamecentre/avatars/choose_avatar_page_context.h"

#include "analytics/events/tn_bi.h"
#include "framework/events/notify_manager.h"
#include "framework/ui/ui_manager.h"
#include "gamecentre/avatars/ui_choose_avatar_cell.h"
#include "gamecentre/vip/vip_module.h"
#include "gamecentre/vip/vip_page_context.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/views.h"
#include "session/storage/storage_brisko.h"
#include "session/storage/storage_manager.h"

namespace brisko {
namespace {

using Config::Avatar::Avatar;

StorageBrisko& Storage() { return StorageManager::Instance().GetStorage<StorageBrisko>(); }

// Depends on the membership at this moment, so it is asked again at each refresh and tap.
bool IsLocked(const Avatar& avatar) { return avatar.IsVip() && !VipModule::Instance().IsVip(); }

}  // namespace

void ChooseAvatarPageContext::Open() {
    UIManager::Instance().ShowPage(std::make_shared<ChooseAvatarPageContext>());
}

int ChooseAvatarPageContext::GetAvatarId() {
    const int freeId = Storage().FreeAvatarId();
    const int vipId = Storage().VipAvatarId();
    // A stored VIP id of 0 means no VIP choice. With free 3 and VIP 12, a member gets 12 and
    // anyone else 3.
    return VipModule::Instance().IsVip() && vipId > 0 ? vipId : freeId;
}

ChooseAvatarPageContext::ChooseAvatarPageContext()
    : BasePageContext(
          {"ChooseAvatarPageContext", "UI/Menus/Pages/UIHead/UIChooseAvatar", ViewCacheType::AlwaysCached}) {}

bool ChooseAvatarPageContext::SetupView() {
    const ScrollView scrollView = view.Find("Scroll View");
    const Node vipAvatars = scrollView.Find("Viewport/Content/VipAvatars");
    const Node freeAvatars = scrollView.Find("Viewport/Content/FreeAvatars");
    // Cells and nodes of an earlier setup go first, or the avatars would appear twice.
    cells_.clear();
    for (const Node& container : {vipAvatars, freeAvatars}) {
        for (const Node& child : container.Children()) child.DestroyNow();
    }

    for (const Avatar& avatar : Config::Avatar::AvatarConfigManager::Instance().AvatarList) {
        const Node node = Views::Instantiate("UI/Menus/Pages/UIHead/UIChooseAvatarCell",
                                             avatar.IsVip() ? vipAvatars : freeAvatars);
        const auto cell = cells_.emplace_back(std::make_shared<UIChooseAvatarCell>());
        // Attach comes before Init, which needs the icon that the cell's OnCreate looks up.
        node.Attach(cell);
        cell->Init(avatar, Guard([this](const UIChooseAvatarCell& tapped) { OnChangeAvatar(tapped); }));
    }
    Refresh();

    // The content's height is measured next, so the layout must be finished by now. Scrolling is
    // enabled only if the content is taller than the view.
    Views::FinishLayout(view);
    scrollView.SetEnabled(scrollView.Content().Height() > scrollView.Height());
    return false;
}

void ChooseAvatarPageContext::BindViewCallbacks() {
    BindViewCallback(view.Find("Title/CloseButton"), [this] { BackPage(); });
}

bool ChooseAvatarPageContext::OnNotify(const Notify& notify) {
    // A change of membership can alter both the locks and the avatar that counts as selected.
    if (notify.type == NotifyTypes::VipStatusRefreshed) Refresh();
    return false;
}

void ChooseAvatarPageContext::Refresh() const {
    const int shownId = GetAvatarId();
    for (const auto& cell : cells_) {
        cell->SetSelected(cell->Cfg().id == shownId);
        cell->SetDark(IsLocked(cell->Cfg()));
    }
}

void ChooseAvatarPageContext::OnChangeAvatar(const UIChooseAvatarCell& cell) const {
    const Avatar& avatar = cell.Cfg();
    // A locked avatar leads to the VIP page and leaves the stored choice as it was.
    if (IsLocked(avatar)) return VipPageContext::Open();
    // The free choice stays behind a VIP one, for when the membership ends.
    if (!avatar.IsVip()) Storage().FreeAvatarId.Set(avatar.id);
    // A free pick must clear the VIP one, or GetAvatarId would go on preferring it for a member.
    // From free 3 and VIP 12, picking free 5 stores 5 and 0.
    Storage().VipAvatarId.Set(avatar.IsVip() ? avatar.id : 0);
    Refresh();
    TnBI::Instance().SendBriskoGameEvent(pb::BiEventBrisko::GAME_EVENT_ME_AVATAR_CHANGE_SUCCESS, false,
                                         avatar.icon);
    // Fired after storing, so that a listener that calls GetAvatarId gets the new choice.
    FireNotify(NotifyTypes::AvatarChanged);
}

}  // namespace brisko

/*
 * Draws one avatar and passes taps on it to the callback from Init, handing over the cell itself.
 * OnCreate finds the icon that Init then fills.
 */
#include "gamecentre/avatars/ui_choose_avatar_cell.h"

#include "framework/images/atlas_manager.h"
#include "platform/ui/controls.h"

namespace brisko {

void UIChooseAvatarCell::OnCreate() {
    icon_ = GetNode().Find("AvatarImage");
    Button(GetNode()).OnClick().Add(Guard([this] {
        if (onClick_) onClick_(*this);
    }));
}

void UIChooseAvatarCell::Init(Config::Avatar::Avatar cfg, OnClick onClick) {
    cfg_ = std::move(cfg);
    onClick_ = std::move(onClick);
    SetSelected(false);
    icon_.SetSprite(AtlasManager::GetSprite("AvatarIconAtlas", cfg_.icon));
}

}  // namespace brisko

// The page on which the player picks an avatar. A choice fires AvatarChanged.
#pragma once

#include <vector>

#include "framework/ui/contexts/base_page_context.h"

namespace brisko {

class UIChooseAvatarCell;

class ChooseAvatarPageContext : public BasePageContext {
public:
    static void Open();
    // The avatar to show now: the VIP choice while the membership lasts, else the free one.
    static int GetAvatarId();

    ChooseAvatarPageContext();

private:
    bool SetupView() override;
    void BindViewCallbacks() override;
    bool OnNotify(const Notify& notify) override;
    void Refresh() const;
    void OnChangeAvatar(const UIChooseAvatarCell& cell) const;

    std::vector<std::shared_ptr<UIChooseAvatarCell>> cells_;
};

}  // namespace brisko

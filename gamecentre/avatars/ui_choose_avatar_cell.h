// One avatar on the page where the player picks one.
#pragma once

#include <functional>

#include "gamecentre/tables/avatar_config.h"
#include "platform/engine/component.h"
#include "platform/ui/image.h"

namespace brisko {

// Holds a copy of its avatar's settings and leaves all decisions to the page, which sets the
// marks.
class UIChooseAvatarCell : public Component {
public:
    using OnClick = std::function<void(const UIChooseAvatarCell&)>;

    // Needs the icon found by OnCreate, so the cell must be attached first. Starts out unselected.
    void Init(Config::Avatar::Avatar cfg, OnClick onClick);
    const Config::Avatar::Avatar& Cfg() const { return cfg_; }

    void SetSelected(bool selected) const { GetNode().Find("SelectedImage").SetActive(selected); }
    // Greys the icon only; the cell still takes taps.
    void SetDark(bool dark) const { icon_.SetGrey(dark); }

private:
    void OnCreate() override;

    Config::Avatar::Avatar cfg_;
    Image icon_;
    // Empty until Init; a tap before that does nothing.
    OnClick onClick_;
};

}  // namespace brisko

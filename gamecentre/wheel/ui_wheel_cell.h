// One slot of the wheel, showing the prize of its row of the layout.
#pragma once

#include "gamecentre/tables/spin_config.h"
#include "gamecentre/wheel/wheel_views.h"
#include "platform/engine/component.h"

namespace brisko {

class UIWheelCell : public Component {
public:
    void Init(const Config::Spin::SpinDisplay& cfg, const UIWheelCellView& view);
    // A slot for which the layout has no row shows nothing.
    void Clear(const UIWheelCellView& view);

    Transform Icon() const { return view_.icon; }

private:
    UIWheelCellView view_;
};

}  // namespace brisko

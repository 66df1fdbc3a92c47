// The tabs that switch between the lists of missions.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/ui/controls.h"

namespace brisko {

class MissionTabButton : public Component {
public:
    MissionTabButton(int index, std::function<void(const MissionTabButton&)> onClick)
        : index_(index), onClick_(std::move(onClick)) {}

    int Index() const { return index_; }
    void SetSelected(bool selected) const;

private:
    void OnCreate() override;

    int index_;
    std::function<void(const MissionTabButton&)> onClick_;
};

class MissionTabButtonGroup : Lifetime {
public:
    // `onTab` gets the index of each tab that is chosen, also when it is selected already.
    MissionTabButtonGroup(const std::vector<Button>& buttons, std::function<void(int)> onTab);
    MissionTabButtonGroup(const MissionTabButtonGroup&) = delete;

    void ShowTab(int index) const { OnClickTabButton(*tabs_.at(static_cast<size_t>(index))); }

private:
    void OnClickTabButton(const MissionTabButton& chosen) const;

    std::vector<MissionTabButton*> tabs_;
    std::function<void(int)> onTab_;
};

}  // namespace brisko

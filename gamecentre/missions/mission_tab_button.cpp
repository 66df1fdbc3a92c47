/*
 * Turns a list of buttons into tabs of which one at a time looks selected. A tap and ShowTab both
 * end in OnClickTabButton, which repaints the tabs before it calls onTab_.
 */
#include "gamecentre/missions/mission_tab_button.h"

namespace brisko {

void MissionTabButton::OnCreate() {
    Button(GetNode()).OnClick().Add([this] { onClick_(*this); });
}

void MissionTabButton::SetSelected(bool selected) const {
    GetNode().Find("SelectNode").SetActive(selected);
    GetNode().Find("UnselectNode").SetActive(!selected);
}

MissionTabButtonGroup::MissionTabButtonGroup(const std::vector<Button>& buttons,
                                             std::function<void(int)> onTab)
    : onTab_(std::move(onTab)) {
    // A tab's index is its button's place in the list, so the first button is tab 0.
    for (int index = 0; const Button& button : buttons) {
        tabs_.push_back(&button.AddComponent<MissionTabButton>(
            index++, Guard([this](const MissionTabButton& tab) { OnClickTabButton(tab); })));
    }
}

void MissionTabButtonGroup::OnClickTabButton(const MissionTabButton& chosen) const {
    for (const MissionTabButton* tab : tabs_) tab->SetSelected(tab == &chosen);
    onTab_(chosen.Index());
}

}  // namespace brisko

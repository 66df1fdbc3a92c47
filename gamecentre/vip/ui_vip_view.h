// The named nodes of the VIP page.
#pragma once

#include <array>

#include "framework/ui/canvas/code_gen_view.h"
#include "platform/ui/controls.h"
#include "platform/ui/label.h"

namespace brisko {

struct VipPrivilegesButtonView : CodeGenView {
    static constexpr const char* AssetPath = "Assets/Resources/UI/Menus/Pages/UIVip/VipPrivilegesButton";

    Label text;

    // The label is looked up below this button's own node, so the same struct serves each of the
    // page's privilege buttons.
    void FindChildren(const Transform& node, bool resetPosition = false) override {
        Attach(node, resetPosition);
        text = node.Find("__Text");
    }
};

struct UIVipView : CodeGenView {
    static constexpr const char* AssetPath = "Assets/Resources/UI/Menus/Pages/UIVip/UIVip";

    Button closeButton;
    Button receiveButton;
    std::array<VipPrivilegesButtonView, 3> privileges;

    // The paths start at the page's root; a node that is renamed or moved in the prefab needs the
    // same change here.
    void FindChildren(const Transform& node, bool resetPosition = false) override {
        Attach(node, resetPosition);
        closeButton = node.Find("UIVipTitle/CloseButton");
        receiveButton = node.Find("UIVipMessage/ReceiveButton");
        // The node names count from 1 and the array from 0: privileges[1] is VipPrivilegesButton2,
        // the one whose text the page fills with the daily amounts.
        for (size_t i = 0; i < privileges.size(); ++i)
            privileges[i].FindChildren(
                node.Find("VipPrivileges/Image/VipPrivilegesButton" + std::to_string(i + 1)));
    }
};

}  // namespace brisko

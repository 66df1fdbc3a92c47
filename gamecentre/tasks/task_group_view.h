// The named nodes of the Task tab.
#pragma once

#include "framework/ui/canvas/code_gen_view.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"

namespace brisko {

// Looks up the Task tab's nodes by path and keeps them in typed fields. The paths must match the
// node names in the asset, so renaming a node there means changing it here as well.
struct TaskGroupView : CodeGenView {
    static constexpr const char* AssetPath = "Assets/Resources/UI/Menus/Pages/UITask/TaskGroup";

    ScrollView scrollView;
    Transform content;
    // The roots of the three panels, which have binders of their own.
    Transform wheel, signIn, mission;
    Button spinExplainButton, spinRecordButton;
    Image guideHand;

    Button avatarButton;
    Image avatarIcon;
    Label textMoney;
    // buttonVip and buttonNotVip are separate nodes for the two states; UITaskGroup shows one of
    // them or neither.
    Button buttonMoney, buttonMission, buttonSignin, buttonVip, buttonNotVip;

    void FindChildren(const Transform& node, bool resetPosition = false) override {
        Attach(node, resetPosition);
        scrollView = node.Find("ScrollView");
        content = scrollView.Find("Viewport/Content");
        wheel = content.Find("WheelGroup/UIWheel");
        spinExplainButton = content.Find("WheelGroup/SpinExplainButton");
        spinRecordButton = content.Find("WheelGroup/SpinRecordButton");
        guideHand = content.Find("WheelGroup/__GuideHand");
        signIn = content.Find("SignGroup/UISignInBig");
        mission = content.Find("TaskGroup/UIMission");

        // Outside the ScrollView, so the header stays put while the groups scroll.
        const Node header = node.Find("AvatarGroup");
        avatarButton = header.Find("__AvatarIcon");
        // The picture is a child of the button, so setting its sprite leaves the button's own node
        // alone.
        avatarIcon = avatarButton.Find("Image");
        textMoney = header.Find("Money/__TextMoney");
        buttonMoney = header.Find("Money/ButtonMoney");
        buttonMission = header.Find("ButtonMission");
        buttonSignin = header.Find("ButtonSignin");
        buttonVip = header.Find("ButtonVip");
        buttonNotVip = header.Find("ButtonNotVip");
    }
};

}  // namespace brisko

// The binders of the lucky wheel, its dialogs and their cells.
#pragma once

#include <vector>

#include "framework/ui/canvas/code_gen_view.h"
#include "platform/ui/animator.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"

namespace brisko {

// One slot's nodes. They are found by name below the slot's own node, so a node renamed in the
// template needs its string changed here too, as in the other binders.
struct UIWheelCellView : CodeGenView {
    static constexpr const char* AssetPath = "Assets/Resources/UI/Menus/Pages/UITask/UIWheelCell";

    Image icon;
    Label text;
    Transform star;

    void FindChildren(const Transform& node, bool resetPosition = false) override {
        Attach(node, resetPosition);
        icon = node.Find("__Icon");
        text = node.Find("__Text");
        star = node.Find("__star");
    }
};

// The wheel with its slots, button and counter. The task tab and the dialog can bind it alike,
// since its paths start at the wheel's root and not at the dialog's.
struct UIWheelView : CodeGenView {
    static constexpr const char* AssetPath = "Assets/Resources/UI/Menus/Pages/UITask/UIWheel";

    Image wheel;
    // Those that the template has, in child order.
    std::vector<UIWheelCellView> cells;
    Button spinButton;
    Label leftTimes;

    void FindChildren(const Transform& node, bool resetPosition = false) override {
        Attach(node, resetPosition);
        wheel = node.Find("Wheel/__Wheel");
        // Binding a second time starts from an empty list; otherwise the slots of the earlier
        // binding would stay in front of the new ones.
        cells.clear();
        // The slots are the named children of the turning image, and their number comes from the
        // template, not from UIWheel::CELL_COUNT. emplace_back returns the new view, which is then
        // bound in place.
        for (const Node& child : Node(wheel).NamedChildren()) cells.emplace_back().FindChildren(child);
        // The button sits beside __Wheel and not below it, so the loop above does not take it for
        // a slot.
        spinButton = node.Find("Wheel/SpinButton");
        leftTimes = node.Find("Wheel/SubBG (3)/__LeftTimes");
    }
};

struct UIWheelDialogView : CodeGenView {
    static constexpr const char* AssetPath = "Assets/Resources/UI/Menus/Pages/UITask/UIWheelDialog";

    // Just the root of the nested wheel; UIWheelDialogContext binds a separate UIWheelView to it.
    Transform wheel;
    Button closeButton;
    Image briskocoinIcon;
    Label briskocoinText;
    Image notVipImage;
    // An Animator, because the crown plays a clip when it is shown, whereas the not-VIP image is
    // merely switched on and off.
    Animator vipImage;

    void FindChildren(const Transform& node, bool resetPosition = false) override {
        Attach(node, resetPosition);
        wheel = node.Find("UIWheel");
        closeButton = node.Find("CloseButton");
        briskocoinIcon = node.Find("CurrencyGroup/Briskocoin/__BriskocoinIcon");
        briskocoinText = node.Find("CurrencyGroup/Briskocoin/__BriskocoinText");
        notVipImage = node.Find("CurrencyGroup/__NotVipImage");
        vipImage = node.Find("CurrencyGroup/__VipImage");
    }
};

// Binds the close button alone, as UISpinInfoContext drives nothing else.
struct UIWheelExplainView : CodeGenView {
    static constexpr const char* AssetPath = "Assets/Resources/UI/Menus/Pages/UITask/UIWheelExplain";

    Button closeButton;

    void FindChildren(const Transform& node, bool resetPosition = false) override {
        Attach(node, resetPosition);
        closeButton = node.Find("WheelExplainBg/CloseButton");
    }
};

struct UIWheelRecordView : CodeGenView {
    static constexpr const char* AssetPath = "Assets/Resources/UI/Menus/Pages/UITask/UIWheelRecord";

    Button closeButton;
    Transform emptyText;
    ScrollView scrollView;
    // The parent under which UISpinRecordContext creates a row for each record.
    Transform content;

    void FindChildren(const Transform& node, bool resetPosition = false) override {
        Attach(node, resetPosition);
        closeButton = node.Find("WheelRecordBg/CloseButton");
        emptyText = node.Find("WheelRecordBg/__EmptyText");
        scrollView = node.Find("WheelRecordBg/Scroll View");
        // Searched from the scroll view, so scrollView has to be bound before it.
        content = scrollView.Find("Viewport/Content");
    }
};

// One row of the record list; its AssetPath is what UISpinRecordContext instantiates for each
// record.
struct UIWheelRecordCellView : CodeGenView {
    static constexpr const char* AssetPath = "Assets/Resources/UI/Menus/Pages/UITask/UIWheelRecordCell";

    Image nameImage;
    Label timeText, numText;

    void FindChildren(const Transform& node, bool resetPosition = false) override {
        Attach(node, resetPosition);
        nameImage = node.Find("__NameImage");
        timeText = node.Find("__TimeText");
        numText = node.Find("__NumText");
    }
};

}  // namespace brisko

// The binders of the sign-in panel and its parts.
#pragma once

#include <vector>

#include "framework/ui/canvas/code_gen_view.h"
#include "platform/ui/animator.h"
#include "platform/ui/controls.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"

namespace brisko {

// Binds the nodes of the sign-in prefabs to typed members. FindChildren has to run on a prefab's
// root before the members are used, and it looks the nodes up by path, so a node renamed in a
// prefab must be renamed here too. Each binder also carries the asset path its prefab is loaded
// from.
struct UISignInDateItemView : CodeGenView {
    static constexpr const char* AssetPath = "Assets/Resources/UI/Menus/Pages/UISignIn/UISignInDateItem";

    Button button;

    void FindChildren(const Transform& node, bool resetPosition = false) override {
        Attach(node, resetPosition);
        button = node;
    }
};

struct UISignInPrizeBoxView : CodeGenView {
    static constexpr const char* AssetPath = "Assets/Resources/UI/Menus/Pages/UISignIn/UISignInPrizeBox";

    Button button;
    Animator animator;

    void FindChildren(const Transform& node, bool resetPosition = false) override {
        Attach(node, resetPosition);
        // The button and the animator both sit on the prefab's root, so neither needs a path.
        button = node;
        animator = node;
    }
};

// Shares the binding of the smaller box and hides its path with another. The path is static, so
// code that names the base type gets the base's path.
struct UISignInPrizeBoxBigView : UISignInPrizeBoxView {
    static constexpr const char* AssetPath = "Assets/Resources/UI/Menus/Pages/UISignIn/UISignInPrizeBoxBig";
};

struct UISignInBigView : CodeGenView {
    static constexpr const char* AssetPath = "Assets/Resources/UI/Menus/Pages/UISignIn/UISignInBig";

    Label textMonth, textDesc;
    Slider sliderPrize;
    std::vector<Node> boxes;
    GridLayout dateGrid;
    Button showLessButton, showFullButton;

    void FindChildren(const Transform& node, bool resetPosition = false) override {
        Attach(node, resetPosition);
        textMonth = node.Find("UISignInState/TextMonth");
        textDesc = node.Find("UISignInState/TextDesc");
        sliderPrize = node.Find("UISignInPrize/SliderPrize");
        // The prefab decides how many boxes there are, and with that how many gifts the panel can
        // show.
        boxes = node.Find("UISignInPrize/Boxes").NamedChildren();
        // The panel clears this grid and fills it with date cells at run time.
        dateGrid = node.Find("__DateGrid");
        showLessButton = node.Find("BottomButtons/ShowLessButton");
        showFullButton = node.Find("BottomButtons/ShowFullButton");
    }
};

}  // namespace brisko

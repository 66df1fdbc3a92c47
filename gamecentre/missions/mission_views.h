// The binders of the mission panel and its rows.
#pragma once

#include "framework/ui/canvas/code_gen_view.h"
#include "platform/ui/controls.h"

namespace brisko {

// Binds the fields of the mission panel and of its rows to child nodes that are looked up by path.
// FindChildren attaches the view to a node and then fills the fields, so they are of use only
// after that call.
struct UIMissionCellView : CodeGenView {
    static constexpr const char* AssetPath = "Assets/Resources/UI/Menus/Pages/UIMission/UIMissionCell";

    Button goButton, claimButton, greyButton;

    void FindChildren(const Transform& node, bool resetPosition = false) override {
        Attach(node, resetPosition);
        goButton = node.Find("GoButton");
        claimButton = node.Find("ClaimButton");
        greyButton = node.Find("GreyButton");
    }
};

struct UIMissionView : CodeGenView {
    static constexpr const char* AssetPath = "Assets/Resources/UI/Menus/Pages/UIMission/UIMission";

    Button dailyTabButton, weeklyTabButton;
    Node dailyRedPoint, weeklyRedPoint;
    Node emptyText;
    Node content;

    void FindChildren(const Transform& node, bool resetPosition = false) override {
        Attach(node, resetPosition);
        dailyTabButton = node.Find("UpBg/DailyTabButton");
        weeklyTabButton = node.Find("UpBg/WeeklyTabButton");
        // The red points are looked up from the tab buttons, so those have to be found first. A
        // MissionTabButton hides UnselectNode while it is selected, and a red point below it with
        // it.
        dailyRedPoint = dailyTabButton.Find("UnselectNode/__DailyRedPoint");
        weeklyRedPoint = weeklyTabButton.Find("UnselectNode/__WeeklyRedPoint");
        emptyText = node.Find("__EmptyText");
        content = node.Find("__Content");
    }
};

}  // namespace brisko

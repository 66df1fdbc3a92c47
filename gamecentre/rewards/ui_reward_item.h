// One reward's cell: its icon and its amount.
#pragma once

#include "framework/ui/canvas/code_gen_view.h"
#include "gamecentre/rewards/item_data.h"
#include "platform/engine/component.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace brisko {

struct UIRewardItemView : CodeGenView {
    static constexpr const char* AssetPath = "Assets/Resources/UI/Menus/Pages/UICommon/UIRewardItem";

    Image icon;
    Label numText;

    void FindChildren(const Transform& node, bool resetPosition = false) override {
        Attach(node, resetPosition);
        icon = node.Find("__Icon");
        numText = node.Find("__NumText");
    }
};

class UIRewardItem : public Component {
public:
    // A new cell, at the top of the scene unless it is given a parent.
    static UIRewardItem& Get(const Node& parent = {});

    void Init(const ItemData& data, bool hideText);
};

}  // namespace brisko

// The dialog that shows what the player has just received.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/canvas/code_gen_view.h"
#include "framework/ui/contexts/base_dialog_context.h"
#include "gamecentre/rewards/item_data.h"

namespace brisko {

// Binds the nodes of the reward dialog and declares the context that fills them. Callers go
// through the static Open functions, which take either one icon with its amount or a whole list.
struct UICommonRewardView : CodeGenView {
    static constexpr const char* AssetPath = "Assets/Resources/UI/Menus/Pages/UICommon/UICommonReward";

    Button backdrop;
    Transform rewardGroup;
    Button okButton;

    void FindChildren(const Transform& node, bool resetPosition = false) override {
        Attach(node, resetPosition);
        // The backdrop is the dialog's root node itself rather than a child.
        backdrop = node;
        rewardGroup = node.Find("__RewardGroup");
        okButton = node.Find("Bottom/OKButton");
    }
};

// Closing it fires BagUpdated.
class UICommonRewardContext : public BaseDialogContext {
public:
    static void Open(std::string rewardIcon, int64_t quantity);
    static void Open(std::vector<ItemData> items);

    explicit UICommonRewardContext(std::vector<ItemData> items);

private:
    void BindViewCallbacks() override;
    void OnOK();

    std::vector<ItemData> items_;
    // The cell at index i belongs to items_[i]. The list is emptied and filled again whenever the
    // callbacks are bound.
    std::vector<Transform> cells_;
};

}  // namespace brisko

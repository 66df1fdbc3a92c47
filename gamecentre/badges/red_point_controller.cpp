/*
 * Ties a dot to one path of the badge tree, from Init until a new Init or its destruction.
 */
#include "gamecentre/badges/red_point_controller.h"

namespace brisko {

void RedPointController::Init(std::string_view path) {
    // Must run while path_ still names the old node.
    Unbind();
    path_ = path;
    auto& tree = RedPointSystem::Instance();
    callback_ = tree.RegisterRedPointNodeCallback(path_, [this](const RedPointNode& node) { Refresh(node); });
    const RedPointNode* node = tree.GetRedPointNode(path_);
    // Shows the present count without waiting for a change; an unknown path counts as zero and
    // hides the dot.
    Refresh(node ? *node : RedPointNode());
}

void RedPointController::Unbind() {
    if (!path_.empty()) RedPointSystem::Instance().UnregisterRedPointNodeCallback(path_, callback_);
}

}  // namespace brisko

/*
 * Builds a fixed tree of counts and carries each change from a leaf up to the root. A leaf is set
 * through SetInvoke; every ancestor then sums its children again and tells its callbacks if its
 * own count changed. Paths are resolved from the root on each call.
 */
#include "gamecentre/badges/red_point_system.h"

#include <ranges>

#include "framework/core/debug_util.h"
#include "platform/base/text.h"

namespace brisko {

void RedPointNode::SetRedPointNum(int count) {
    // An inner count is derived, and the next change below would overwrite a value set here.
    if (!children_.empty()) return DebugUtil::LogError("Can only set leaf node!");
    count_ = count;
    NotifyPointNumChange();
    if (parent_) parent_->ChangeRedPointNum();
}

void RedPointNode::ChangeRedPointNum() {
    // A leaf may hold a whole balance, so the sum can pass what an int holds.
    int64_t sum = 0;
    for (const auto& [name, child] : children_) sum += child.count_;
    // Two leaves of 2,000,000,000 make 4,000,000,000, which is held at 2,147,483,647 instead of
    // wrapping to a negative count that would hide the dot.
    const int count = static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    // Callbacks run only on a real change, but the walk goes on to the root either way.
    if (std::exchange(count_, count) != count) NotifyPointNumChange();
    if (parent_) parent_->ChangeRedPointNum();
}

RedPointSystem::RedPointSystem() {
    using namespace RedPointConst;
    root_.name_ = Main;
    // Paths that share a beginning share its nodes, since a segment already there is reused.
    for (const auto path : {MissionGroup, MissionGroupLogin, Spin, SignIn, Mission, MissionDaily,
                            MissionWeekly, Vip, VipClaim}) {
        RedPointNode* node = &root_;
        for (const std::string& segment : Split(path.substr(Main.size() + 1), '.')) {
            RedPointNode& child = node->children_[segment];
            child.name_ = segment;
            // Makes the current node the parent and steps down to the child in one go. The parent
            // pointers stay good because a std::map does not move its elements.
            child.parent_ = std::exchange(node, &child);
        }
    }
}

RedPointNode* RedPointSystem::GetRedPointNode(std::string_view path) {
    const auto segments = Split(path, '.');
    // A path without a dot names at most the root, which is refused; only a name other than the
    // root's is logged.
    if (segments.size() == 1) {
        if (path != RedPointConst::Main) DebugUtil::Log("Get wrong root node! Current is {}", path);
        return nullptr;
    }
    RedPointNode* node = &root_;
    for (const std::string& segment : segments | std::views::drop(1)) {
        const auto child = node->children_.find(segment);
        if (child == node->children_.end()) {
            DebugUtil::Log("Do not contains child node: {}", segment);
            return nullptr;
        }
        node = &child->second;
    }
    return node;
}

void RedPointSystem::SetInvoke(std::string_view path, int count) {
    if (RedPointNode* node = GetRedPointNode(path)) node->SetRedPointNum(count);
}

RedPointSystem::CallbackId RedPointSystem::RegisterRedPointNodeCallback(std::string_view path,
                                                                        OnPointNumChange callback) {
    RedPointNode* node = GetRedPointNode(path);
    // For an unknown path the id is 0, and unregistering with that path finds no node and does
    // nothing.
    return node ? node->changed_.Add(std::move(callback)) : 0;
}

void RedPointSystem::UnregisterRedPointNodeCallback(std::string_view path, CallbackId id) {
    if (RedPointNode* node = GetRedPointNode(path)) node->changed_.Remove(id);
}

}  // namespace brisko

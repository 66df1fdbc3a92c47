// Searches and walks over a node's descendants: depth first, each child before its own, never the node
// itself.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"

namespace brisko {

namespace NodeVisitor {

using Condition = std::function<bool(const Node&)>;

// Tests a child, then everything below it, then the next sibling, and stops at the first match.
// With children A and C, and B under A, the order is A, B, C. An empty result means that nothing
// matched.
inline Node FindChildInCondition(const Node& node, const Condition& condition) {
    for (const Node& child : node.Children()) {
        if (condition(child)) return child;
        if (const Node found = FindChildInCondition(child, condition)) return found;
    }
    return {};
}

inline void VisitChildren(const Node& node, const std::function<void(const Node&)>& action) {
    // The condition always refuses, so the search is never cut short and reaches every descendant.
    // A child's own children are listed only after the action has run on it.
    FindChildInCondition(node, [&](const Node& child) {
        action(child);
        return false;
    });
}

inline void FindChildrenInCondition(const Node& node, std::vector<Node>& found, const Condition& condition) {
    VisitChildren(node, [&](const Node& child) {
        // Appends without clearing `found`, so several searches can gather into one list.
        if (condition(child)) found.push_back(child);
    });
}

inline Node FindChild(const Node& node, std::string_view name) { return node.FindDeep(name); }

inline void FindChildren(const Node& node, std::string_view name, std::vector<Node>& found) {
    FindChildrenInCondition(node, found, [name](const Node& child) { return child.Name() == name; });
}

template <class T>
T* FindComponentInChildren(const Node& node) {
    // The pointer converts to bool, so a node matches when it has a T. The search gives only the
    // node, hence the second lookup.
    const Node owner = FindChildInCondition(node, [](const Node& child) { return child.GetComponent<T>(); });
    return owner.GetComponent<T>();
}

inline void RemoveAllChildren(const Node& node) {
    // Uses Destroy, not the DestroyNow of CommonUtils::ClearChildNodes.
    for (const Node& child : node.Children()) child.Destroy();
}

}  // namespace NodeVisitor

namespace ComponentVisitor {

inline Node FindChild(const Component& component, std::string_view name) {
    return NodeVisitor::FindChild(component.GetNode(), name);
}

inline void FindChildren(const Component& component, std::string_view name, std::vector<Node>& found) {
    NodeVisitor::FindChildren(component.GetNode(), name, found);
}

}  // namespace ComponentVisitor
}  // namespace brisko

/*
 * Implements the node helpers as thin steps over the transform, view and visitor classes.
 */
#include "framework/ui/nodes/extension_methods.h"

#include "framework/ui/nodes/node_visitor.h"
#include "platform/ui/views.h"

namespace brisko::ExtensionMethods {

Transform AddChildFromTemplate(const Node& parent, const Node& pattern, std::string_view name) {
    const Node copy = Views::Copy(pattern, parent);
    if (!name.empty()) copy.SetName(name);
    return copy;
}

void SetParentAndReset(const Transform& transform, const Node& parent) {
    transform.SetParent(parent);
    // Position and angles are relative to the parent, so they are reset after the move.
    transform.SetLocalPosition({});
    transform.SetLocalEulerAngles({});
}

void SetPlatformPosition(const Transform& transform, Vec3 position) {
    // At height 1, a request for (4, 9, 2) gives (4, 1, 2).
    transform.SetPosition({position.x, transform.Position().y, position.z});
}

void DestroyChildren(const Node& parent) { NodeVisitor::RemoveAllChildren(parent); }

// Without the first test, an empty parent would match a node that has no parent.
bool HasDirectChild(const Node& parent, const Node& child) { return parent && child.Parent() == parent; }

Node SetLayer(const Node& node, int layer, bool children) {
    Transform(node).SetLayer(layer);
    if (!children) return node;
    NodeVisitor::VisitChildren(node, [layer](const Node& child) {
        // Inactive nodes keep their old layer, while the starting node is changed even if
        // inactive.
        if (child.IsActiveInHierarchy()) Graphic(child).SetLayer(layer);
    });
    return node;
}

}  // namespace brisko::ExtensionMethods

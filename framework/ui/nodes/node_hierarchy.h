// Re-parenting, resetting and copying of nodes. An empty node is ignored.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/ui/transform.h"
#include "platform/ui/views.h"

namespace brisko {

namespace TransformExtension {

inline void Reset(const Transform& transform) {
    transform.SetLocalScale(1);
    transform.SetLocalEulerAngles({});
    transform.SetLocalPosition({});
}

// The node keeps its place on screen unless it is reset.
inline void ChangeParent(const Transform& transform, const Node& parent, bool resetMat) {
    transform.SetParentKeepingPosition(parent);
    if (resetMat) Reset(transform);
}

// Stops counting at 255.
inline uint8_t GetActiveChildCount(const Node& node) {
    return static_cast<uint8_t>(
        std::min<ptrdiff_t>(std::ranges::count_if(node.Children(), &Node::IsActiveSelf), 255));
}

}  // namespace TransformExtension

namespace NodeHierarchy {

using TransformExtension::ChangeParent;

inline void ChangeParent(const Transform& node, const Node& parent, Vec3 localPosition) {
    node.SetParent(parent);
    node.SetLocalPosition(localPosition);
}

}  // namespace NodeHierarchy

namespace NodeInstantiate {

inline Node Instantiate(const Node& node) { return Views::Copy(node); }

inline Node Instantiate(const Node& node, Vec3 localPosition, Quaternion localRotation) {
    const Transform copy = Instantiate(node);
    copy.SetLocalPosition(localPosition);
    copy.SetLocalEulerAngles(localRotation.EulerAngles());
    return copy;
}

}  // namespace NodeInstantiate
}  // namespace brisko

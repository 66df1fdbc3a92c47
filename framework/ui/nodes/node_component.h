// Component access that gives null, rather than failing, when it starts from nothing.
#pragma once

#include "platform/engine/component.h"

namespace brisko {

namespace NodeComponent {

template <class T>
T* SafeGetComponent(const Node& node) {
    // The node is not tested here: an empty one is left to Node::GetComponent, while the creating
    // variant below tests it itself.
    return node.GetComponent<T>();
}

template <class T>
T* GetOrCreateComponent(const Node& node) {
    // GetOrAddComponent gives a reference, which cannot stand for "none", so the empty node is
    // sorted out before the call.
    return node ? &node.GetOrAddComponent<T>() : nullptr;
}

}  // namespace NodeComponent

namespace Component_Extension {

template <class T>
T* SafeGetComponent(const Component* component) {
    return component ? NodeComponent::SafeGetComponent<T>(component->GetNode()) : nullptr;
}

template <class T>
T* GetOrCreateComponent(const Component* component) {
    return component ? NodeComponent::GetOrCreateComponent<T>(component->GetNode()) : nullptr;
}

}  // namespace Component_Extension

namespace SiblingComponent {

template <class T>
T* AddComponent(const Component* component) {
    // Does not look for a T that is already there; GetOrCreateComponent does. The null test comes
    // first because GetNode is called through the pointer.
    return component && component->GetNode() ? &component->GetNode().AddComponent<T>() : nullptr;
}

template <class T>
T* GetComponent(const Component* component) {
    return Component_Extension::SafeGetComponent<T>(component);
}

}  // namespace SiblingComponent
}  // namespace brisko

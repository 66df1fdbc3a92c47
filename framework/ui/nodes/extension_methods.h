// Small operations on nodes, their transforms and lists of them.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/text.h"
#include "platform/ui/animator.h"
#include "platform/ui/graphic.h"

namespace brisko::ExtensionMethods {

// One component of one quantity of a transform.
struct TransformAxis {
    Vec3 (Transform::*read)() const;
    void (Transform::*write)(Vec3) const;
    float Vec3::*axis;

    void Set(const Transform& transform, float value) const {
        Vec3 quantity = (transform.*read)();
        quantity.*axis = value;
        (transform.*write)(quantity);
    }
    void Add(const Transform& transform, float value) const {
        Set(transform, (transform.*read)().*axis + value);
    }
};

// Defines Set, Add and Sub for a quantity and an axis: SetLocalPositionX(transform, 4), SubLocalScaleY, ...
#define BRISKO_AXIS(Quantity, Axis, member)                                                               \
    inline constexpr TransformAxis k##Quantity##Axis{&Transform::Quantity, &Transform::Set##Quantity,     \
                                                     &Vec3::member};                                      \
    inline void Set##Quantity##Axis(const Transform& t, float value) { k##Quantity##Axis.Set(t, value); } \
    inline void Add##Quantity##Axis(const Transform& t, float value) { k##Quantity##Axis.Add(t, value); } \
    inline void Sub##Quantity##Axis(const Transform& t, float value) { k##Quantity##Axis.Add(t, -value); }
#define BRISKO_AXES(Quantity) \
    BRISKO_AXIS(Quantity, X, x) BRISKO_AXIS(Quantity, Y, y) BRISKO_AXIS(Quantity, Z, z)
BRISKO_AXES(LocalEulerAngles)
BRISKO_AXES(LocalPosition)
BRISKO_AXES(LocalScale)
BRISKO_AXES(Position)
#undef BRISKO_AXES
#undef BRISKO_AXIS

// A copy of `pattern` (see Views::Copy) under `parent`, renamed when a name is given.
Transform AddChildFromTemplate(const Node& parent, const Node& pattern, std::string_view name = {});
// The scale stays.
void SetParentAndReset(const Transform& transform, const Node& parent);
// Sets the world position but for its y.
void SetPlatformPosition(const Transform& transform, Vec3 position);
void DestroyChildren(const Node& parent);
bool HasDirectChild(const Node& parent, const Node& child);

constexpr bool ContainsLayer(int layerMask, int layer) {
    return static_cast<unsigned>(layerMask) >> (layer & 31) & 1;
}
// With `children`, also every active node below it that draws.
Node SetLayer(const Node& node, int layer, bool children);
inline void SetAlpha(Material& material, float alpha) { material.color.a = alpha; }
inline bool HasParameter(const Animator& animator, std::string_view key) {
    return animator.HasParameter(key);
}

// The index of the first free element, which is appended when there is none. Free is -1 for numbers, else
// null.
template <class T>
int SeekAddPosition(std::vector<T>& list) {
    T free{};
    if constexpr (std::is_integral_v<T>) free = -1;
    const auto index = std::ranges::find(list, free) - list.begin();
    if (index == std::ssize(list)) list.push_back(std::move(free));
    return static_cast<int>(index);
}

template <class T>
void ExpandToInclude(std::vector<T>& list, int index) {
    if (index >= std::ssize(list)) list.resize(static_cast<size_t>(index) + 1);
}

template <class T>
void RemoveAllNulls(std::vector<T>& list) {
    std::erase_if(list, [](const T& element) { return !element; });
}

// For a map, or a list of pairs, whose keys are nodes or pointers. A destroyed node is null.
template <class Map>
void RemoveNullKeys(Map& map) {
    erase_if(map, [](const auto& entry) { return !entry.first; });
}

// By a member's exact name or by number. An enumeration does not know its names, so the caller lists them.
template <class Enum>
Enum ToEnum(std::string_view text, Enum fallback,
            std::initializer_list<std::pair<std::string_view, Enum>> names) {
    for (const auto& [name, member] : names) {
        if (name == Trim(text)) return member;
    }
    const auto number = ParseNumber<std::underlying_type_t<Enum>>(text);
    return number ? static_cast<Enum>(*number) : fallback;
}

}  // namespace brisko::ExtensionMethods

// Where a node is and how large: the base of every typed UI handle.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/node.h"
#include "platform/ui/geometry.h"

namespace brisko {

// Any node converts to it. Positions are those of the node's pivot, which is its QML transformOrigin (the
// centre unless set), with y up and angles counter-clockwise; the handle converts to Qt's axes.
// The scene is flat: z is remembered but moves nothing.
class Transform : public Node {
public:
    Transform() = default;
    Transform(const Node& node) : Node(node) {}

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // The top left corner stays where it is.
    void SetSize(Vec2 size) const;
    void SetWidth(float width) const;
    void SetHeight(float height) const;
    // What the template asks for in properties named preferredWidth and preferredHeight, if it does.
    std::optional<Vec2> PreferredSize() const;
    void SetPreferredSize(Vec2 size) const;
    // Fills the parent but for these insets, measured from its lower left and upper right corners.
    void SetOffsets(Vec2 lowerLeft, Vec2 upperRight) const;

    // (0, 0) is the lower left corner and (1, 1) the upper right.
    Vec2 Pivot() const;
    // The node's rectangle around its pivot.
    Rect LocalRect() const;

    // The top left corner as QML's x and y have it, so with y down.
    Vec2 TopLeft() const;
    void SetTopLeft(Vec2 corner) const;
    // From the parent's top left corner, so y is negative inside the parent.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position) const;
    // From the parent's pivot.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position) const;
    // World space: canvas units from the canvas's lower left corner.
    Vec3 Position() const;
    void SetPosition(Vec3 position) const;
    Rect WorldRect() const;
    Vec2 LocalToWorld(Vec2 local) const;
    Vec2 WorldToLocal(Vec2 world) const;

    Vec3 LocalScale() const;
    void SetLocalScale(Vec3 scale) const;
    void SetLocalScale(float scale) const { SetLocalScale(Vec3::All(scale)); }
    // In degrees, as they were set.
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vec3 angles) const;

    // Re-parents so that the node stays where it is on screen.
    void SetParentKeepingPosition(const Node& parent) const;

    // Of the node and all below it.
    float Opacity() const;
    void SetOpacity(float opacity) const;
    int Layer() const { return static_cast<int>(Number("renderLayer")); }
    void SetLayer(int layer) const { SetNumber("renderLayer", layer); }

    // Properties that the template declares, for its settings and for states that it draws itself.
    bool HasProperty(const char* name) const;
    bool Flag(const char* name, bool fallback = false) const;
    double Number(const char* name, double fallback = 0) const;
    std::string String(const char* name, std::string fallback = {}) const;
    Node NodeProperty(const char* name) const;
    void SetFlag(const char* name, bool value) const;
    void SetNumber(const char* name, double value) const;
    void SetString(const char* name, std::string_view value) const;

protected:
    // For the typed handles: `node` when its item has that property, else an empty node.
    static Node Having(const Node& node, const char* property);
};

}  // namespace brisko

// A scrolling area (ScrollView.qml) and the grid that often fills one (CellGrid.qml).
#pragma once

#include "platform/base/signal.h"
#include "platform/ui/transform.h"

namespace brisko {

// Nested views sort out among themselves whose drag or wheel turn it is. To follow a drag, use PointerEvents.
class ScrollView : public Transform {
public:
    ScrollView() = default;
    ScrollView(const Node& node) : Transform(Having(node, "flickableDirection")) {}

    Transform Content() const { return NodeProperty("content"); }

    // Of the content's top left corner from the view's: y grows as the view scrolls down, and x falls as it
    // scrolls right. Move the content with this, not through its own transform.
    Vec2 ContentPosition() const;
    void SetContentPosition(Vec2 position) const;
    // (0, 1) shows the content's top left and (1, 0) its bottom right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position) const;
    void SetHorizontalNormalizedPosition(float x) const;
    void SetVerticalNormalizedPosition(float y) const;
    // Of ContentPosition, in units a second.
    Vec2 Velocity() const;
    void StopMovement() const;
    // Gives the normalized position.
    Signal<Vec2>& OnValueChanged() const;

    bool IsHorizontal() const { return Flag("horizontal"); }
    bool IsVertical() const { return Flag("vertical"); }
    void SetAxes(bool horizontal, bool vertical) const;
    // Whether the user can scroll it.
    bool IsEnabled() const { return Flag("interactive"); }
    void SetEnabled(bool enabled) const { SetFlag("interactive", enabled); }
};

class GridLayout : public Transform {
public:
    struct Insets {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    GridLayout() = default;
    GridLayout(const Node& node) : Transform(Having(node, "cellSize")) {}

    Vec2 CellSize() const;
    Vec2 Spacing() const;
    Insets Padding() const;
    int ConstraintCount() const { return static_cast<int>(Number("columns")); }
    // Switched off, it leaves its children where they are put.
    bool IsEnabled() const { return Flag("arranging"); }
    void SetEnabled(bool enabled) const { SetFlag("arranging", enabled); }
};

}  // namespace brisko

/*
 * Translates between the item's scroll offsets, which grow to the right and down, and positions
 * with y up. Content moves against the offset, so x changes sign, while y needs no change because
 * both the movement and the axis are reversed. Normalised positions divide by the range the
 * content can move: x runs from 0 at the left to 1, y from 1 at the top to 0.
 */
#include "platform/ui/scroll_view.h"

#include "platform/qt/items.h"

namespace brisko {
namespace {

Vec2 ReadPair(const Node& node, const char* x, const char* y) {
    return {Read(node, x).toFloat(), Read(node, y).toFloat()};
}

// How far the content can move along each axis.
Vec2 RangeOf(const ScrollView& view) {
    // Content of 500 x 2000 in a view of 720 x 1280 gives (0, 720), since an axis that fits cannot
    // move.
    const Vec2 spare = ReadPair(view, "contentWidth", "contentHeight") - view.Size();
    return {std::max(spare.x, 0.f), std::max(spare.y, 0.f)};
}

// An axis without range gives 0 instead of dividing by zero, which NormalizedPosition reports as x
// = 0 and y = 1.
float Fraction(float part, float whole) { return whole > 0 ? part / whole : 0; }

}  // namespace

Vec2 ScrollView::ContentPosition() const {
    const Vec2 offset = ReadPair(*this, "contentX", "contentY");
    return {-offset.x, offset.y};
}

void ScrollView::SetContentPosition(Vec2 position) const {
    Write(*this, "contentX", -position.x);
    Write(*this, "contentY", position.y);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 position = ContentPosition();
    const Vec2 range = RangeOf(*this);
    // With a range of 720, an offset of 180 from the top gives y = 0.75.
    return {Fraction(-position.x, range.x), 1 - Fraction(position.y, range.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) const {
    SetHorizontalNormalizedPosition(position.x);
    SetVerticalNormalizedPosition(position.y);
}

void ScrollView::SetHorizontalNormalizedPosition(float x) const {
    // Not clamped here: 1.5 asks for an offset beyond the end.
    Write(*this, "contentX", x * RangeOf(*this).x);
}

void ScrollView::SetVerticalNormalizedPosition(float y) const {
    // Undoes NormalizedPosition: 0.75 of a range of 720 gives the offset 180.
    Write(*this, "contentY", (1 - y) * RangeOf(*this).y);
}

Vec2 ScrollView::Velocity() const {
    const Vec2 velocity = ReadPair(*this, "horizontalVelocity", "verticalVelocity");
    // Same signs as ContentPosition, so it is the speed of the content, not of the offset.
    return {-velocity.x, velocity.y};
}

void ScrollView::StopMovement() const {
    if (*this) QMetaObject::invokeMethod(Item(), "stop");
}

Signal<Vec2>& ScrollView::OnValueChanged() const {
    // The handle is captured by value because the callbacks run after this call has returned. Each
    // axis reports by itself, so listeners can hear a diagonal move as two changes, the first with
    // only x updated.
    return SignalOf<ScrollView, Vec2>(*this, [view = *this](QQuickItem& item) {
        for (const char* offset : {"contentX", "contentY"}) {
            OnPropertyChange(item, offset, [view] { view.OnValueChanged()(view.NormalizedPosition()); });
        }
    });
}

void ScrollView::SetAxes(bool horizontal, bool vertical) const {
    SetFlag("horizontal", horizontal);
    SetFlag("vertical", vertical);
}

Vec2 GridLayout::CellSize() const { return *this ? ToVec(Read(*this, "cellSize").toSizeF()) : Vec2(); }

Vec2 GridLayout::Spacing() const { return *this ? ToVec(Read(*this, "spacing").toSizeF()) : Vec2(); }

GridLayout::Insets GridLayout::Padding() const {
    const Vec2 sides = ReadPair(*this, "leftPadding", "rightPadding");
    const Vec2 ends = ReadPair(*this, "topPadding", "bottomPadding");
    // In the order left, right, top, bottom.
    return {sides.x, sides.y, ends.x, ends.y};
}

}  // namespace brisko

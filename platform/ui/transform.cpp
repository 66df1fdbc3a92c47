/*
 * Reads and writes a node's geometry on its QQuickItem, converting between positions of the pivot
 * with y up and Qt's top left corners with y down. Local positions pass through PivotInParent and
 * PlacePivot, world positions also through the window's coordinates. What the item itself can't
 * hold lives in a Pose, a transform attached to the item when first needed and found again by its
 * object name. Template properties are reached by name, with a fallback for values that can't be
 * read.
 */
#include "platform/ui/transform.h"

#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuaternion>

#include <QMatrix4x4>

#include "platform/qt/convert.h"
#include "platform/qt/items.h"

namespace brisko {
namespace {

// What an item's own `scale`, `rotation` and position can't hold: a scale by axis, a tilt and a depth.
class Pose : public QQuickTransform {
public:
    // The item becomes the QObject parent, which deletes the pose with itself and lets Of find it.
    // Only appendToItem makes the item apply it.
    explicit Pose(QQuickItem& item) : QQuickTransform(&item), item_(item) {
        setObjectName("pose");
        appendToItem(&item);
    }

    static Pose* Of(const Node& node) {
        if (!node) return nullptr;
        // The cast relies on no other QQuickTransform directly under an item being named "pose".
        return static_cast<Pose*>(
            node.Item()->findChild<QQuickTransform*>("pose", Qt::FindDirectChildrenOnly));
    }

    // An item gets a pose only when it needs one.
    template <class T>
    static void Set(const Node& node, T Pose::*part, T value, T neutral) {
        Pose* pose = Of(node);
        // An existing pose is written even with the neutral value, or going from a stretch of 2
        // back to 1 would leave the 2.
        if (!pose && value == neutral) return;
        if (!pose) pose = new Pose(*node.Item());
        pose->*part = value;
        // Qt does not see a plain field change; update makes the item apply the transform anew.
        pose->update();
    }

    // The last call acts first on a point: it is moved so that the pivot lies at 0, scaled, and
    // moved back. A tilt has no perspective and narrows the item by its cosine: a tilt.y of 60
    // halves the width, 90 leaves none and 180 mirrors it. In the same way tilt.x acts on the
    // height.
    void applyTo(QMatrix4x4* matrix) const override {
        const QVector3D pivot(item_.transformOriginPoint());
        matrix->translate(pivot);
        matrix->scale(stretch.x * std::cos(qDegreesToRadians(tilt.y)),
                      stretch.y * std::cos(qDegreesToRadians(tilt.x)));
        matrix->translate(-pivot);
    }

    Vec3 stretch = Vec3::All(1);
    Vec2 tilt;
    float depth = 0;

private:
    QQuickItem& item_;
};

// Scale and rotation act around the transform origin, so this point holds whatever they are.
// PlacePivot is the inverse.
QPointF PivotInParent(const QQuickItem& item) { return item.position() + item.transformOriginPoint(); }

void PlacePivot(QQuickItem& item, QPointF inParent) {
    item.setPosition(inParent - item.transformOriginPoint());
}

Vec3 WithDepth(const Node& node, Vec2 flat) {
    const Pose* pose = Pose::Of(node);
    return {flat.x, flat.y, pose ? pose->depth : 0};
}

// Attached and grouped properties, which only QML's own lookup reaches.
QQmlProperty Qualified(const Node& node, const char* name) {
    // An empty node gives an invalid property, on which write does nothing.
    return node ? QQmlProperty(node.Item(), name, qmlContext(node.Item())) : QQmlProperty();
}

}  // namespace

Vec3 Quaternion::EulerAngles() const {
    // QQuaternion takes the scalar part first, and gives degrees.
    const QVector3D angles = QQuaternion(w, x, y, z).toEulerAngles();
    return {angles.x(), angles.y(), angles.z()};
}

Vec2 Transform::Size() const { return *this ? ToVec(Item()->size()) : Vec2(); }

void Transform::SetSize(Vec2 size) const {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Transform::SetWidth(float width) const { Write(*this, "width", width); }

void Transform::SetHeight(float height) const { Write(*this, "height", height); }

std::optional<Vec2> Transform::PreferredSize() const {
    const Vec2 size{static_cast<float>(Number("preferredWidth", -1)),
                    static_cast<float>(Number("preferredHeight", -1))};
    // The fallback of -1 marks a missing property, so a width without a height gives nothing.
    return size.x >= 0 && size.y >= 0 ? std::optional(size) : std::nullopt;
}

void Transform::SetPreferredSize(Vec2 size) const {
    SetNumber("preferredWidth", size.x);
    SetNumber("preferredHeight", size.y);
}

void Transform::SetOffsets(Vec2 lowerLeft, Vec2 upperRight) const {
    // The anchors keep the item filling its parent when the parent is resized later. Margins count
    // inwards, hence the signs: (10, 20) and (-30, -40) give left 10, bottom 20, right 30 and top
    // 40.
    Qualified(*this, "anchors.fill").write(QVariant::fromValue(Parent().Item()));
    Qualified(*this, "anchors.leftMargin").write(lowerLeft.x);
    Qualified(*this, "anchors.bottomMargin").write(lowerLeft.y);
    Qualified(*this, "anchors.rightMargin").write(-upperRight.x);
    Qualified(*this, "anchors.topMargin").write(-upperRight.y);
}

Vec2 Transform::Pivot() const {
    // The origins are numbered row by row from the top left.
    const int origin = *this ? Item()->transformOrigin() : QQuickItem::Center;
    // The inner division must stay an integer one, since it gives the row. BottomLeft is 6: column
    // 0 and row 2 give (0, 0). Center is 4: column 1 and row 1 give (0.5, 0.5).
    return {static_cast<float>(origin % 3) / 2, 1 - static_cast<float>(origin / 3) / 2};
}

// A node of 100 by 40 with a central pivot gives (-50, -20, 100, 40).
Rect Transform::LocalRect() const { return {-Pivot().x * Width(), -Pivot().y * Height(), Width(), Height()}; }

Vec2 Transform::TopLeft() const { return *this ? ToVec(Item()->position()) : Vec2(); }

void Transform::SetTopLeft(Vec2 corner) const {
    if (*this) Item()->setPosition(QPointF(corner.x, corner.y));
}

Vec2 Transform::AnchoredPosition() const {
    const Vec2 pivot = *this ? ToVec(PivotInParent(*Item())) : Vec2();
    return {pivot.x, -pivot.y};
}

void Transform::SetAnchoredPosition(Vec2 position) const {
    if (*this) PlacePivot(*Item(), QPointF(position.x, -position.y));
}

Vec3 Transform::LocalPosition() const {
    return Parent() ? WithDepth(*this, ItemToLocal(*Parent().Item(), PivotInParent(*Item()))) : Vec3();
}

void Transform::SetLocalPosition(Vec3 position) const {
    // Without a parent there is nothing to measure from: neither position nor depth changes, and
    // LocalPosition gives zero.
    if (!Parent()) return;
    PlacePivot(*Item(), LocalToItem(*Parent().Item(), position.XY()));
    Pose::Set(*this, &Pose::depth, position.z, 0.f);
}

// The pivot is the local origin, so its place in the world is the node's position. The depth is
// the node's own, not a sum over its parents.
Vec3 Transform::Position() const { return WithDepth(*this, LocalToWorld({})); }

void Transform::SetPosition(Vec3 position) const {
    const Vec2 local = Transform(Parent()).WorldToLocal(position.XY());
    SetLocalPosition({local.x, local.y, position.z});
}

Rect Transform::WorldRect() const {
    if (!*this) return {};
    // This is the bounding box, so a rotated node gives a rectangle larger than itself.
    const QRectF inWindow = Item()->mapRectToScene(QRectF({}, Item()->size()));
    // Window y grows downwards, so the bottom left corner there is the low corner in the world,
    // and the size comes out positive.
    const Vec2 low = WindowToWorld(inWindow.bottomLeft());
    const Vec2 size = WindowToWorld(inWindow.topRight()) - low;
    return {low.x, low.y, size.x, size.y};
}

Vec2 Transform::LocalToWorld(Vec2 local) const {
    return *this ? WindowToWorld(Item()->mapToScene(LocalToItem(*Item(), local))) : Vec2();
}

Vec2 Transform::WorldToLocal(Vec2 world) const {
    return *this ? ItemToLocal(*Item(), Item()->mapFromScene(WorldToWindow(world))) : Vec2();
}

Vec3 Transform::LocalScale() const {
    const Pose* pose = Pose::Of(*this);
    return (pose ? pose->stretch : Vec3::All(1)) * static_cast<float>(Number("scale", 1));
}

void Transform::SetLocalScale(Vec3 scale) const {
    if (!*this) return;
    // LocalScale multiplies the item's scale by the stretch, so one of them must be 1. A scale of
    // (2, 2, 2) goes to the item, while (2, 1, 1) goes to the stretch and sets the item's scale to
    // 1. The z counts too: (2, 2, 1) is not uniform.
    const bool uniform = scale == Vec3::All(scale.x);
    Item()->setScale(uniform ? scale.x : 1);
    Pose::Set(*this, &Pose::stretch, uniform ? Vec3::All(1) : scale, Vec3::All(1));
}

Vec3 Transform::LocalEulerAngles() const {
    const Pose* pose = Pose::Of(*this);
    const Vec2 tilt = pose ? pose->tilt : Vec2();
    return {tilt.x, tilt.y, static_cast<float>(-Number("rotation"))};
}

void Transform::SetLocalEulerAngles(Vec3 angles) const {
    if (!*this) return;
    Item()->setRotation(-angles.z);
    Pose::Set(*this, &Pose::tilt, angles.XY(), Vec2());
}

void Transform::SetParentKeepingPosition(const Node& parent) const {
    // Read before the parent changes, since the world position depends on it. Only the position is
    // put back; nothing here makes up for the new parent's scale or rotation.
    const Vec3 position = Position();
    SetParent(parent);
    SetPosition(position);
}

float Transform::Opacity() const { return static_cast<float>(Number("opacity")); }

void Transform::SetOpacity(float opacity) const { SetNumber("opacity", opacity); }

bool Transform::HasProperty(const char* name) const {
    return *this && Item()->metaObject()->indexOfProperty(name) >= 0;
}

bool Transform::Flag(const char* name, bool fallback) const {
    const QVariant value = Read(*this, name);
    return value.isValid() ? value.toBool() : fallback;
}

double Transform::Number(const char* name, double fallback) const {
    const QVariant value = Read(*this, name);
    // A property that holds 0 is valid and keeps its 0.
    return value.isValid() ? value.toDouble() : fallback;
}

std::string Transform::String(const char* name, std::string fallback) const {
    const QVariant value = Read(*this, name);
    return value.isValid() ? value.toString().toStdString() : std::move(fallback);
}

// A value that is not an item converts to null, and so to an empty node.
Node Transform::NodeProperty(const char* name) const { return Node(Read(*this, name).value<QQuickItem*>()); }

void Transform::SetFlag(const char* name, bool value) const { Write(*this, name, value); }

void Transform::SetNumber(const char* name, double value) const { Write(*this, name, value); }

void Transform::SetString(const char* name, std::string_view value) const { Write(*this, name, ToQt(value)); }

Node Transform::Having(const Node& node, const char* property) {
    return Transform(node).HasProperty(property) ? node : Node();
}

}  // namespace brisko

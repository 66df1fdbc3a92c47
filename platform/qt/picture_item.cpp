/*
 * Paints a sprite or a mesh into an image at screen resolution and shows it as a single texture.
 * Changes of look, size or scale meet in Invalidate, which marks the item stale and asks for a
 * polish. updatePolish then paints the image, and updatePaintNode uploads it once. A hidden item
 * stays stale until itemChange sees it become visible.
 */
#include "platform/qt/picture_item.h"

#include <QQmlInfo>
#include <QSGImageNode>

#include "platform/base/log.h"
#include "platform/qt/artwork.h"
#include "platform/qt/phone_window.h"

namespace brisko {
namespace {

constexpr int kMaxSide = 4096;

}  // namespace

PictureItem::PictureItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    // The style properties are written straight into their members, so this signal is what leads
    // to a repaint.
    connect(this, &PictureItem::styleChanged, this, &PictureItem::Invalidate);
}

void PictureItem::SetSource(const QString& source) {
    // Stores the new source and compares the old one with it in a single step.
    if (std::exchange(source_, source) == source) return;
    SetSprite(source.isEmpty() ? Sprite() : Sprite::Load(source.toStdString()));
    if (!sprite_ && !source.isEmpty()) qmlWarning(this) << "there is no picture " << source;
    Q_EMIT sourceChanged();
}

void PictureItem::SetSprite(Sprite sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    Invalidate();
    Q_EMIT spriteChanged();
}

void PictureItem::SetMeshBuilder(std::function<Mesh()> build) {
    // An empty function brings back the plain sprite.
    buildMesh_ = std::move(build);
    Invalidate();
}

void PictureItem::Invalidate() {
    stale_ = true;
    polish();
}

void PictureItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) Invalidate();
}

void PictureItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && stale_) polish();
    if (change == ItemDevicePixelRatioHasChanged) Invalidate();
    if (change != ItemSceneChange) return;
    // The connection belongs to the former window. Under a window that is no PhoneWindow there is
    // none, and Paint counts one pixel per unit.
    disconnect(windowResized_);
    if (const auto* phone = qobject_cast<PhoneWindow*>(data.window)) {
        windowResized_ = connect(phone, &PhoneWindow::canvasScaleChanged, this, &PictureItem::Invalidate);
        Invalidate();
    }
}

QImage PictureItem::Paint() const {
    const auto* phone = qobject_cast<PhoneWindow*>(window());
    const qreal scale = resolution_ * (phone ? phone->PixelsPerUnit() : 1);
    // An item of 100 by 50 at scale 2 becomes 200 by 100 pixels. The sides are capped separately,
    // so 6000 by 200 becomes 4096 by 200.
    const QSize pixels = (size() * scale).toSize().boundedTo({kMaxSide, kMaxSide});
    if (pixels.isEmpty()) return {};
    const Artwork* artwork = sprite_.texture.Native();
    if (!buildMesh_) {
        return artwork ? artwork->Render({pixels, Artwork::Fill(fillMode_), radius_ * scale, color_, grey_})
                       : QImage();
    }
    // The mesh gets the stretched texture; fill mode, radius and colour play no part here.
    const QImage texture =
        artwork ? artwork->Render({.pixels = pixels, .fill = Artwork::Fill::Stretch, .grey = grey_})
                : QImage();
    // The mesh has y up from the pivot, the image y down from its corner. At scale 2 with the
    // pivot at (50, 50), the point (0, 10) lands on pixel (100, 80).
    const QPointF pivot = transformOriginPoint() * scale;
    return PaintMesh(buildMesh_(), texture, QTransform(scale, 0, 0, -scale, pivot.x(), pivot.y()), pixels);
}

void PictureItem::updatePolish() {
    if (!stale_ || !isVisible()) return;
    // If Paint throws, image_ keeps its former picture.
    stale_ = uploaded_ = false;
    Contain([this] { image_ = Paint(); });
    update();
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    if (image_.isNull()) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    // The exchange stands first so that the flag is set in either case. A new node needs its
    // texture even when the image was uploaded before.
    if (!std::exchange(uploaded_, true) || !old) {
        node->setTexture(window()->createTextureFromImage(image_, QQuickWindow::TextureCanUseAtlas));
        // The node deletes its texture when it gets another one or dies itself.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        node->setSourceRect(image_.rect());
    }
    node->setRect(boundingRect());
    return node;
}

}  // namespace brisko

// The item behind Picture.qml. It paints its sprite at the size it has on screen, and only while it is
// visible.
#pragma once

#include <QImage>
#include <QQuickItem>
#include <functional>

#include "platform/ui/mesh.h"
#include "platform/ui/sprite.h"

namespace brisko {

class PictureItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString source MEMBER source_ WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(FillMode fillMode MEMBER fillMode_ NOTIFY styleChanged)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY styleChanged)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY styleChanged)
    Q_PROPERTY(bool grey MEMBER grey_ NOTIFY styleChanged)
    Q_PROPERTY(qreal resolution MEMBER resolution_ NOTIFY styleChanged)
    // Whether there is a sprite, be it from `source` or from C++.
    Q_PROPERTY(bool ready READ IsReady NOTIFY spriteChanged)

public:
    // In the order of Artwork::Fill.
    enum FillMode { Fit, Crop, Stretch };
    Q_ENUM(FillMode)

    explicit PictureItem(QQuickItem* parent = nullptr);

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite);
    void SetMeshBuilder(std::function<Mesh()> build);

Q_SIGNALS:
    void sourceChanged();
    void spriteChanged();
    void styleChanged();

private:
    bool IsReady() const { return static_cast<bool>(sprite_); }
    void SetSource(const QString& source);
    void Invalidate();
    QImage Paint() const;

    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

    QString source_;
    FillMode fillMode_ = Fit;
    qreal radius_ = 0;
    QColor color_ = Qt::white;
    bool grey_ = false;
    qreal resolution_ = 1;

    Sprite sprite_;
    std::function<Mesh()> buildMesh_;
    QMetaObject::Connection windowResized_;
    QImage image_;
    bool stale_ = true;
    bool uploaded_ = false;
};

}  // namespace brisko

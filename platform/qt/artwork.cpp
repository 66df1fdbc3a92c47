/*
 * Paints pictures and textured meshes into images on the CPU. A rendering is looked up among
 * recent ones or else painted: scaled into place, recoloured, then rounded. Meshes share the
 * recolouring and the blank canvas but are not kept. The pixel work assumes 32-bit premultiplied
 * images, so a mesh's texture has to be one too.
 */
#include "platform/qt/artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "platform/qt/items.h"

namespace brisko {
namespace {

constexpr std::size_t kRecentRenderings = 6;

void Recolor(QImage& image, const QColor& color, bool grey) {
    if (color == Qt::white && !grey) return;
    // Both sides are premultiplied, so the plain product is as well: opaque red (255, 0, 0, 255)
    // times half-transparent white (128, 128, 128, 128) gives (128, 0, 0, 128).
    const QRgb factor = qPremultiply(color.rgba());
    // bits() detaches a shared image, so the caller's other copies keep their colours. Rows of
    // 32-bit pixels have no padding, which allows one run over them all.
    auto* pixel = reinterpret_cast<QRgb*>(image.bits());
    for (const auto* end = pixel + image.width() * image.height(); pixel != end; ++pixel) {
        if (*pixel == 0) continue;
        const QRgb tinted = qRgba(qRed(*pixel) * qRed(factor) / 255, qGreen(*pixel) * qGreen(factor) / 255,
                                  qBlue(*pixel) * qBlue(factor) / 255, qAlpha(*pixel) * qAlpha(factor) / 255);
        *pixel = grey ? qRgba(qGray(tinted), qGray(tinted), qGray(tinted), qAlpha(tinted)) : tinted;
    }
}

QImage RoundCorners(const QImage& image, qreal radius) {
    QImage rounded = BlankImage(image.size());
    // An image of 100 by 40 with radius 50 gets 20, which makes its short ends half circles.
    radius = std::min({radius, image.width() / 2.0, image.height() / 2.0});
    QPainterPath outline;
    outline.addRoundedRect(image.rect(), radius, radius);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, image);
    painter.end();
    return rounded;
}

// Takes the unit triangle to the triangle a, b, c.
QTransform Frame(QPointF a, QPointF b, QPointF c) {
    return {b.x() - a.x(), b.y() - a.y(), c.x() - a.x(), c.y() - a.y(), a.x(), a.y()};
}

}  // namespace

QImage BlankImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so the fill is needed.
    image.fill(Qt::transparent);
    return image;
}

QImage Artwork::Render(const Style& style) const {
    const auto found = std::ranges::find(recent_, style, &std::pair<Style, QImage>::first);
    if (found != recent_.end()) return found->second;
    // The oldest entry goes first. A hit does not move its entry, so a style in steady use is also
    // painted anew from time to time.
    if (recent_.size() == kRecentRenderings) recent_.erase(recent_.begin());
    return recent_.emplace_back(style, Paint(style)).second;
}

QImage Artwork::Paint(const Style& style) const {
    const Qt::AspectRatioMode aspect = style.fill == Fill::Fit    ? Qt::KeepAspectRatio
                                       : style.fill == Fill::Crop ? Qt::KeepAspectRatioByExpanding
                                                                  : Qt::IgnoreAspectRatio;
    QImage image = BlankImage(style.pixels);
    // For a 200 by 100 picture in 100 by 100 pixels, Fit gives 100 by 50, Crop 200 by 100 and
    // Stretch 100 by 100. After centring, the canvas cuts off what Crop leaves over.
    QRect target({}, Size().scaled(style.pixels, aspect));
    target.moveCenter(image.rect().center());
    QPainter painter(&image);
    if (drawing_) {
        drawing_->render(&painter, target);
    } else {
        painter.drawImage(target.topLeft(),
                          pixels_.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    painter.end();
    Recolor(image, style.color, style.grey);
    return style.radius > 0 ? RoundCorners(image, style.radius) : image;
}

QImage PaintMesh(const Mesh& mesh, const QImage& texture, const QTransform& toPixels, QSize pixels) {
    // Antialiased triangles would show their seams, so they are painted hard at twice the size and averaged.
    constexpr int kOversampling = 2;
    // Qt applies the left factor first: vertex to pixel, then pixel to the larger image.
    const QTransform toImage = toPixels * QTransform::fromScale(kOversampling, kOversampling);
    QImage image = BlankImage(pixels * kOversampling);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QImage tinted;
    QColor tint;
    for (const auto& triangle : mesh.triangles) {
        if (std::ranges::any_of(triangle,
                                [&](int index) { return index < 0 || index >= std::ssize(mesh.vertices); }))
            continue;
        QPointF corners[3];
        QPointF texels[3];
        for (int i = 0; i < 3; ++i) {
            const Vertex& vertex = mesh.vertices[triangle[i]];
            corners[i] = toImage.map(QPointF(vertex.position.x, vertex.position.y));
            // v counts from the bottom and image rows from the top: at a height of 100, v = 0.25
            // is row 75.
            texels[i] = QPointF(vertex.uv.x * texture.width(), (1 - vertex.uv.y) * texture.height());
        }
        const Color& shade = mesh.vertices[triangle[0]].color;
        // A triangle takes its first vertex's colour throughout. Neighbours of equal colour share
        // one tinted copy, and each new tint starts from the untouched texture, so tints do not
        // pile up.
        if (const QColor color = ToQt(shade); color != tint) {
            tint = color;
            tinted = texture;
            if (!tinted.isNull()) Recolor(tinted, tint, false);
        }
        QBrush brush = tinted.isNull() ? QBrush(tint) : QBrush(tinted);
        // Goes from texels to the unit triangle and on to the corners. If the texels lie on one
        // line, as they do without a texture, inverted() returns the identity, which makes no
        // difference to a plain colour.
        brush.setTransform(Frame(texels[0], texels[1], texels[2]).inverted() *
                           Frame(corners[0], corners[1], corners[2]));
        painter.setBrush(brush);
        painter.drawConvexPolygon(corners, 3);
    }
    painter.end();
    return image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace brisko

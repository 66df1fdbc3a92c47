// What a Texture refers to: a vector drawing or decoded pixels, and the ways of painting it.
#pragma once

#include <QColor>
#include <QImage>
#include <QSvgRenderer>
#include <memory>
#include <vector>

#include "platform/ui/mesh.h"

namespace brisko {

class Artwork {
public:
    enum class Fill { Fit, Crop, Stretch };

    struct Style {
        QSize pixels;
        Fill fill = Fill::Fit;
        qreal radius = 0;
        QColor color = Qt::white;
        bool grey = false;

        bool operator==(const Style&) const = default;
    };

    explicit Artwork(QImage pixels) : pixels_(std::move(pixels)) {}
    explicit Artwork(std::unique_ptr<QSvgRenderer> drawing) : drawing_(std::move(drawing)) {}

    QSize Size() const { return drawing_ ? drawing_->defaultSize() : pixels_.size(); }
    // Painted on the CPU, so rounding and grey look the same under every renderer. Recent results are kept.
    QImage Render(const Style& style) const;

private:
    QImage Paint(const Style& style) const;

    QImage pixels_;
    std::unique_ptr<QSvgRenderer> drawing_;
    mutable std::vector<std::pair<Style, QImage>> recent_;
};

QImage BlankImage(QSize size);

// Drops the packaged pictures that no Texture refers to any more.
void ForgetUnusedArtwork();

// Maps `texture` (white when null) onto the triangles. `toPixels` takes a vertex position into the result.
QImage PaintMesh(const Mesh& mesh, const QImage& texture, const QTransform& toPixels, QSize pixels);

}  // namespace brisko

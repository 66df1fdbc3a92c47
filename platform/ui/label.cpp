/*
 * Passes text and font between a label's handle and its Text item, and works out where the
 * characters stand on screen. For the positions, GlyphsOf builds a throwaway document with the
 * item's settings, walks its characters and converts each box to the node's space. Vertices and
 * QuadBoxes are two views of that list. Nothing is cached, so each call to either lays the text
 * out again.
 */
#include "platform/ui/label.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "platform/qt/convert.h"
#include "platform/qt/items.h"
#include "platform/qt/markup.h"

namespace brisko {
namespace {

QFont FontOf(const Node& label) { return Read(label, "font").value<QFont>(); }

// Loads no picture: their sizes are in the text.
class MeasuringDocument : public QTextDocument {
    QVariant loadResource(int /*type*/, const QUrl& /*name*/) override {
        return QImage(1, 1, QImage::Format_Mono);
    }
};

// A Text item does not tell where its characters are, so the same text is laid out once more.
void LayOutLike(const Label& label, QTextDocument& document) {
    // The effective alignment is the one after any mirroring for right-to-left layouts, so it
    // matches what is drawn.
    QTextOption option(Qt::Alignment(Read(label, "effectiveHorizontalAlignment").toInt()));
    option.setWrapMode(QTextOption::WrapMode(Read(label, "wrapMode").toInt()));
    option.setUseDesignMetrics(true);
    document.setDefaultTextOption(option);
    document.setDocumentMargin(0);
    document.setDefaultFont(FontOf(label));
    const QString text = Read(label, "text").toString();
    ShowsMarkup(*label.Item()) ? document.setHtml(text) : document.setPlainText(text);

    QTextBlockFormat spacing;
    // The item's line height is a factor and the document wants per cent: 1.2 becomes 120. The
    // format is merged into blocks that exist already, so this has to follow the setting of the
    // text.
    spacing.setLineHeight(label.Number("lineHeight") * 100, QTextBlockFormat::ProportionalHeight);
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(spacing);
    document.setTextWidth(label.Width());
}

qreal TopOfText(const Label& label, qreal textHeight) {
    const int alignment = Read(label, "verticalAlignment").toInt();
    // Negative when the text is taller than the label: a height of 100 and text of 140 give -40 at
    // the bottom alignment and -20 when centred, so the text starts above the item.
    const qreal spare = label.Height() - textHeight;
    return alignment == Qt::AlignBottom ? spare : alignment == Qt::AlignVCenter ? spare / 2 : 0;
}

struct Glyph {
    Rect box;
    bool isQuad;
};

std::vector<Glyph> GlyphsOf(const Label& label) {
    std::vector<Glyph> glyphs;
    if (!label) return glyphs;
    MeasuringDocument document;
    LayOutLike(label, document);
    const QPointF origin(0, TopOfText(label, document.size().height()));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (int i = 0; i < text.size(); ++i) {
            if (text[i].isSpace()) continue;
            const QTextLine line = block.layout()->lineForTextPosition(i);
            // The document's y points down, so adding the line's height gives the lower edge,
            // which becomes the box's (x, y) once converted to y up.
            const QPointF lowerLeft(line.cursorToX(i), line.y() + line.height());
            const Vec2 corner = ItemToLocal(*label.Item(), origin + block.layout()->position() + lowerLeft);
            const Vec2 size = ToVec(QSizeF(line.cursorToX(i + 1) - lowerLeft.x(), line.height()));

            QTextCursor after(&document);
            // A cursor reports the format of the character before it, hence the position after
            // character i. Block positions count from the start of the document, i from the start
            // of the block.
            after.setPosition(block.position() + i + 1);
            glyphs.push_back({{corner.x, corner.y, size.x, size.y},
                              after.charFormat().toImageFormat().name() == kBlankPicture});
        }
    }
    return glyphs;
}

}  // namespace

std::string Label::Text() const { return *this ? ShownText(*Item()).toStdString() : std::string(); }

void Label::SetText(std::string_view text) const {
    if (*this) ShowMarkup(*Item(), ToQt(text));
}

void Label::SetPlainText(std::string_view text) const {
    if (*this) ShowPlainText(*Item(), ToQt(text));
}

int Label::FontSize() const { return *this ? FontOf(*this).pixelSize() : 0; }

// Zero and negative sizes become 1.
void Label::SetFontSize(int size) const { Write(*this, "size", std::max(size, 1)); }

std::string Label::FontFamily() const { return *this ? FontOf(*this).family().toStdString() : std::string(); }

void Label::SetFontFamily(std::string_view family) const {
    // Starts from the present font so that its size and style survive the change of family.
    QFont font = FontOf(*this);
    font.setFamily(ToQt(family));
    Write(*this, "font", font);
}

std::vector<Vec2> Label::Vertices() const {
    std::vector<Vec2> vertices;
    for (const auto& [box, isQuad] : GlyphsOf(*this)) {
        const float right = box.x + box.width;
        const float top = box.y + box.height;
        // A box {10, 20, 8, 16} gives (10, 36), (18, 36), (18, 20) and (10, 20).
        vertices.insert(vertices.end(), {{box.x, top}, {right, top}, {right, box.y}, {box.x, box.y}});
    }
    return vertices;
}

int Label::GlyphCount(std::string_view text) { return CountGlyphs(ToQt(text)); }

std::vector<std::string> Label::QuadNames() const {
    std::vector<std::string> names;
    for (const QString& name : QuadNamesOf(ToQt(Text()))) names.push_back(name.toStdString());
    return names;
}

std::vector<Rect> Label::QuadBoxes() const {
    std::vector<Rect> boxes;
    for (const auto& [box, isQuad] : GlyphsOf(*this)) {
        // A glyph's box is as tall as its line, so the square takes its side from the width and is
        // centred on the line's middle: {10, 20, 30, 40} becomes {10, 25, 30, 30}.
        if (isQuad) boxes.push_back({box.x, box.Center().y - box.width / 2, box.width, box.width});
    }
    return boxes;
}

}  // namespace brisko

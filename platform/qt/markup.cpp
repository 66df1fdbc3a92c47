/*
 * Turns a label's tagged text into HTML for a Qt Text item and keeps the source text on the label.
 * ShowMarkup converts and stores, while ShownText and RefreshMarkup read the stored source back,
 * so a refresh starts from the tags and not from old HTML. Text without a tag takes the plain
 * path, which clears the stored source. The pictures in the HTML are URLs, which InlinePictures
 * answers when Qt asks for them. One pattern, Tags, decides what counts as a tag for the
 * conversion, the counting and the quad names alike.
 */
#include "platform/qt/markup.h"

#include <QFont>
#include <QRegularExpression>

#include "platform/qt/artwork.h"
#include "platform/ui/screen.h"
#include "platform/ui/sprite.h"

namespace brisko {
namespace {

constexpr char kMarkup[] = "shownMarkup";
constexpr double kSpriteEms = 1.2;
constexpr double kMaxPictureSide = 1024;

// The numbers are those of the groups in Tags, counted by opening parenthesis, so a group added to
// the pattern shifts the ones after it.
enum Capture { kRgb = 1, kAlpha, kSpriteName, kQuadName, kQuadSize };

const QRegularExpression& Tags() {
    static const QRegularExpression tags(
        R"re(<color=#([[:xdigit:]]{6})([[:xdigit:]]{2})?>|</color>|<sprite name="?(\w{1,64})"?>)re"
        R"re(|<quad name=([^<>]{1,256}) size=([\d.%]{1,16}) width=[\d.%]{1,16} />)re");
    return tags;
}

// The URL goes in unescaped and must hold no quote. Sprite names meet this, as Tags admits word
// characters alone.
QString PictureTag(const QString& url, double side) {
    return QStringLiteral("<img src='%1' width='%2' height='%2' style='vertical-align:middle'>")
        .arg(url)
        .arg(qRound(side));
}

struct Converted {
    QString html;
    QString spoken;
};

Converted Convert(const QString& markup, int fontSize, bool boldAccents) {
    Converted result{"<span style='white-space:pre-wrap'>", {}};
    const auto addText = [&](const QString& text) {
        // The HTML gets escaped text, while `spoken` gets it as it stands.
        result.html += text.toHtmlEscaped().replace('\n', "<br>");
        result.spoken += text;
    };
    int openColors = 0;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : Tags().globalMatch(markup)) {
        addText(markup.sliced(done, tag.capturedStart() - done));
        done = tag.capturedEnd();
        if (tag.hasCaptured(kRgb)) {
            ++openColors;
            // The alpha moves to the front, where Qt expects it: FF000080 becomes #80FF0000.
            // Without an alpha the capture is empty and #FF0000 remains.
            result.html += "<span style='color:#" + tag.captured(kAlpha) + tag.captured(kRgb) +
                           (boldAccents ? ";font-weight:800'>" : "'>");
        } else if (tag.hasCaptured(kSpriteName)) {
            // The side is in layout units and the pixels follow the screen, though not below one
            // per unit: font size 20 gives a side of 24, and at a ratio of 2 a picture of 48
            // pixels.
            const double side = fontSize * kSpriteEms;
            const int pixels = qCeil(side * std::max(1.f, Screen::Width() / Screen::CanvasSize().x));
            result.html += PictureTag(
                QStringLiteral("image://inline/%1/%2").arg(tag.captured(kSpriteName)).arg(pixels), side);
            // What follows the last underscore is spoken, so "icon_coin" reads as "coin".
            result.spoken += tag.captured(kSpriteName).section('_', -1);
        } else if (tag.hasCaptured(kQuadSize)) {
            // A size that is no plain number, such as "50%", converts to 0 and is raised to 1;
            // 5000 is cut to 1024.
            result.html += PictureTag(kBlankPicture,
                                      std::clamp(tag.captured(kQuadSize).toDouble(), 1.0, kMaxPictureSide));
        } else if (openColors > 0) {
            // A closing tag without an open colour is dropped, or it would close the outer span.
            --openColors;
            result.html += "</span>";
        }
    }
    addText(markup.sliced(done));
    // Closes the colours left open and the outer span: "<color=#FF0000>hi" needs two.
    result.html += QStringLiteral("</span>").repeated(openColors + 1);
    return result;
}

}  // namespace

void ShowPlainText(QQuickItem& label, const QString& text) {
    label.setProperty(kMarkup, {});
    label.setProperty("spoken", QString());
    // The format changes before the text, so that the new text is not read as HTML.
    label.setProperty("textFormat", Qt::PlainText);
    label.setProperty("text", text);
}

void ShowMarkup(QQuickItem& label, const QString& markup) {
    if (!markup.contains(Tags())) return ShowPlainText(label, markup);
    const int fontSize = label.property("font").value<QFont>().pixelSize();
    const Converted converted = Convert(markup, fontSize, label.property("boldAccents").toBool());
    label.setProperty(kMarkup, markup);
    label.setProperty("spoken", converted.spoken);
    // In this order, or the former plain text would be read as HTML for a moment.
    label.setProperty("text", converted.html);
    label.setProperty("textFormat", Qt::RichText);
}

int CountGlyphs(QString markup) {
    qsizetype pictures = 0;
    for (const QRegularExpressionMatch& tag : Tags().globalMatch(markup)) {
        pictures += tag.hasCaptured(kSpriteName) || tag.hasCaptured(kQuadName);
    }
    // The tags are counted first, because remove() takes them out of this copy. "a <sprite name=x>
    // b" gives 3: one picture and two letters.
    return static_cast<int>(
        pictures + std::ranges::count_if(markup.remove(Tags()), [](QChar c) { return !c.isSpace(); }));
}

QStringList QuadNamesOf(const QString& markup) {
    QStringList names;
    for (const QRegularExpressionMatch& tag : Tags().globalMatch(markup)) {
        // A quad whose size is zero or no plain number still adds an empty name, so that positions
        // in the list match the order of the quads.
        if (tag.hasCaptured(kQuadName))
            names += tag.captured(kQuadSize).toDouble() > 0 ? tag.captured(kQuadName) : QString();
    }
    return names;
}

bool ShowsMarkup(const QQuickItem& label) { return label.property(kMarkup).isValid(); }

QString ShownText(const QQuickItem& label) {
    return label.property(ShowsMarkup(label) ? kMarkup : "text").toString();
}

void RefreshMarkup(QQuickItem& label) {
    if (ShowsMarkup(label)) ShowMarkup(label, ShownText(label));
}

// An unknown name gives a blank.
QImage InlinePictures::requestImage(const QString& id, QSize* size, const QSize& /*requestedSize*/) {
    // "coin/48" asks for 48 pixels; a missing or unreadable number becomes 0 and is raised to 1.
    const int side = std::clamp<int>(id.section('/', 1).toInt(), 1, kMaxPictureSide);
    *size = {side, side};
    if (const auto texture = brisko::Texture::Load("Art/Inline/" + id.section('/', 0, 0).toStdString())) {
        return texture.Native()->Render({.pixels = *size});
    }
    return BlankImage(*size);
}

}  // namespace brisko

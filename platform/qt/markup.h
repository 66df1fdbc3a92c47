// Shows a label's tagged text in a Text item. Qt's rich text would fetch whatever an <img> names, so it is
// only ever given HTML that is made here, with everything but our own tags escaped.
#pragma once

#include <QQuickImageProvider>
#include <QQuickItem>

namespace brisko {

// What an inline picture's URL holds when it only keeps room free.
inline constexpr char kBlankPicture[] = "image://inline/-/1";

void ShowMarkup(QQuickItem& label, const QString& markup);
void ShowPlainText(QQuickItem& label, const QString& text);
// The text that was given to either.
QString ShownText(const QQuickItem& label);
bool ShowsMarkup(const QQuickItem& label);
int CountGlyphs(QString markup);
QStringList QuadNamesOf(const QString& markup);
// Sizes the inline pictures for the present font.
void RefreshMarkup(QQuickItem& label);

// Serves "image://inline/<name>/<pixels>" from the packaged folder Art/Inline.
class InlinePictures : public QQuickImageProvider {
public:
    InlinePictures() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace brisko

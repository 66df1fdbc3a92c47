/*
 * Lets only web and mail links out of the app and passes clipboard text through Qt's
 * application-wide clipboard.
 */
#include "platform/system/desktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include "platform/engine/port.h"
#include "platform/qt/convert.h"

namespace brisko {

bool OpenUrl(std::string_view url) {
    const QUrl link(ToQt(url));
    const bool isWeb = (link.scheme() == u"http" || link.scheme() == u"https") && !link.host().isEmpty();
    if (!link.isValid() || !(isWeb || link.scheme() == u"mailto")) return false;
    if (auto* opener = Port<IUrlOpener>::Get()) return opener->Open(link.toEncoded().toStdString());
    return QDesktopServices::openUrl(link);
}

void SetClipboardText(std::string_view text) { QGuiApplication::clipboard()->setText(ToQt(text)); }

std::string ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

}  // namespace brisko

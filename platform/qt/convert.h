// From standard text and bytes to Qt's.
#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

namespace brisko {

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QByteArray ToQtBytes(std::string_view bytes) {
    return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

}  // namespace brisko

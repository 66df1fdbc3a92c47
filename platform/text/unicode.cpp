/*
 * Converts between UTF-8, UTF-16 and UTF-32 and classifies characters by Qt's Unicode tables.
 * Reading UTF-8 goes through Decode, so malformed bytes and byte-order marks are treated alike
 * everywhere.
 */
#include "platform/text/unicode.h"

#include <QString>
#include <QStringDecoder>

namespace brisko::unicode {
namespace {

QString Decode(std::string_view text) {
    // QString::fromUtf8 would swallow a leading byte-order mark.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // Being stateless, the decoder replaces a sequence cut off at the end instead of holding it
    // back for a next call.
    return decoder(QByteArrayView(text.data(), std::ssize(text)));
}

}  // namespace

std::u32string ToUtf32(std::string_view text) { return Decode(text).toStdU32String(); }

std::u16string ToUtf16(std::string_view text) { return Decode(text).toStdU16String(); }

std::string ToUtf8(std::u32string_view text) {
    QString units;
    units.reserve(std::ssize(text));
    // A character above U+FFFF becomes two units, so the reserved size is only a lower bound.
    for (const char32_t character : text) units += QStringView(QChar::fromUcs4(character));
    return units.toStdString();
}

std::string Trim(std::string_view text) { return Decode(text).trimmed().toStdString(); }

char32_t ToLower(char32_t character) { return QChar::toLower(character); }

// Maps one character to one, so "ß", whose capital form is two letters, stays as it is.
char32_t ToUpper(char32_t character) { return QChar::toUpper(character); }

bool IsWhiteSpace(char32_t character) { return QChar::isSpace(character); }

bool IsWordCharacter(char32_t character) {
    const QChar::Category category = QChar::category(character);
    // Only decimal digits count: "Ⅷ" and "²" are numbers of other categories and give false.
    return QChar::isLetter(character) || category == QChar::Number_DecimalDigit ||
           category == QChar::Mark_NonSpacing || category == QChar::Punctuation_Connector;
}

bool IsOtherCategory(char32_t character) {
    const QChar::Category category = QChar::category(character);
    // Relies on QChar declaring the five "Other" categories next to each other.
    return category >= QChar::Other_Control && category <= QChar::Other_NotAssigned;
}

}  // namespace brisko::unicode

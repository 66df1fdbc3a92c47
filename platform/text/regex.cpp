/*
 * Runs Qt's UTF-16 regular expressions on UTF-8 text. Input is converted on the way in, and
 * results are turned back into UTF-8 strings and byte offsets.
 */
#include "platform/text/regex.h"

#include <QRegularExpression>
#include <stdexcept>

#include "platform/text/unicode.h"

namespace brisko {
namespace {

// ToUtf16 keeps a leading byte-order mark; losing it here would shift the offsets in Matches by
// three bytes.
QString Units(std::string_view text) { return QString::fromStdU16String(unicode::ToUtf16(text)); }

}  // namespace

// Copies of a Regex share this one expression, which is const after construction.
Regex::Regex(std::string_view pattern) : expression_(std::make_shared<QRegularExpression>(Units(pattern))) {
    if (!expression_->isValid())
        throw std::invalid_argument("bad pattern: " + expression_->errorString().toStdString());
}

bool Regex::Search(std::string_view text) const { return expression_->match(Units(text)).hasMatch(); }

std::vector<Regex::Match> Regex::Matches(std::string_view text) const {
    const QString units = Units(text);
    qsizetype unitsSeen = 0;
    size_t bytesSeen = 0;
    // Turns a UTF-16 position into a byte offset by measuring only the text since the last call,
    // so positions must never decrease. In "é1" the digit begins at unit 1, which is byte 2.
    const auto advanceTo = [&](qsizetype unit) {
        bytesSeen += static_cast<size_t>(QStringView(units).mid(unitsSeen, unit - unitsSeen).toUtf8().size());
        unitsSeen = unit;
        return bytesSeen;
    };

    std::vector<Match> matches;
    for (const QRegularExpressionMatch& found : expression_->globalMatch(units)) {
        Match& match = matches.emplace_back();
        match.begin = advanceTo(found.capturedStart());
        match.end = advanceTo(found.capturedEnd());
        // A group that took no part adds an empty string, so group numbers stay valid as indexes.
        for (int group = 0; group <= expression_->captureCount(); ++group) {
            match.groups.push_back(found.captured(group).toStdString());
        }
    }
    return matches;
}

std::string Regex::RemoveAll(std::string_view text) const {
    return Units(text).remove(*expression_).toStdString();
}

}  // namespace brisko

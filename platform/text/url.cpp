/*
 * Escapes and unescapes text, splits and joins query strings, and takes URLs apart by means of
 * QUrl. The parts of a Url stay encoded, so a caller decodes them after splitting, as ParseQuery
 * and ToLocalPath do.
 */
#include "platform/text/url.h"

#include <QHostAddress>
#include <QUrl>
#include <algorithm>

#include "platform/base/text.h"
#include "platform/crypto/encoding.h"
#include "platform/qt/convert.h"

namespace brisko {

std::string PercentEncode(std::string_view text, std::string_view keep) {
    return ToQtBytes(text).toPercentEncoding(ToQtBytes(keep)).toStdString();
}

// Makes a single pass, so decoded output is not decoded again: "%2541" gives "%41".
std::string PercentDecode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        // The bound makes sure that two characters follow the "%"; in "100%" it is copied as it
        // stands.
        const auto byte = text[at] == '%' && at + 2 < text.size() ? crypto::HexDecode(text.substr(at + 1, 2))
                                                                  : std::nullopt;
        decoded += byte ? byte->front() : text[at];
        if (byte) at += 2;
    }
    return decoded;
}

std::string FormDecode(std::string_view text) {
    std::string blanks(text);
    // Has to come before the decoding, or an escaped plus would turn into a blank too: "a+b%2Bc"
    // gives "a b+c".
    std::ranges::replace(blanks, '+', ' ');
    return PercentDecode(blanks);
}

QueryItems ParseQuery(std::string_view query) {
    QueryItems items;
    // Splitting comes before decoding, so an escaped separator stays within its value: "a=b%26c"
    // gives (a, b&c).
    for (const std::string& item : Split(query, '&')) {
        if (item.empty()) continue;
        const size_t equals = item.find('=');
        items.emplace_back(FormDecode(item.substr(0, equals)),
                           equals == item.npos ? "" : FormDecode(item.substr(equals + 1)));
    }
    return items;
}

std::string BuildQuery(const QueryItems& items) {
    std::string query;
    for (const auto& [name, value] : items) {
        if (!query.empty()) query += '&';
        // The "=" is written for an empty value too, so "b" read by ParseQuery comes back as "b=".
        // Blanks become "%20", not "+".
        query += PercentEncode(name) + '=' + PercentEncode(value);
    }
    return query;
}

std::optional<Url> Url::Parse(std::string_view text) {
    const QUrl url(ToQt(text));
    if (!url.isValid() || url.isRelative()) return std::nullopt;
    return Url{.scheme = url.scheme().toStdString(),
               .host = url.host(QUrl::FullyEncoded).toStdString(),
               .port = url.port() < 0 ? std::nullopt : std::optional(url.port()),
               .path = url.path(QUrl::FullyEncoded).toStdString(),
               .query = url.query(QUrl::FullyEncoded).toStdString(),
               .fragment = url.fragment(QUrl::FullyEncoded).toStdString()};
}

bool Url::IsLoopback() const {
    return host == "localhost" || QHostAddress(QString::fromStdString(host)).isLoopback();
}

std::string ToFileUrl(const std::filesystem::path& path) {
    return "file://" + PercentEncode(std::filesystem::absolute(path).string(), "/");
}

std::optional<std::filesystem::path> ToLocalPath(std::string_view urlOrPath) {
    // A plain path is not decoded, since "%20" may be part of a file's real name.
    if (urlOrPath.starts_with('/')) return urlOrPath;
    const auto url = Url::Parse(urlOrPath);
    // A file URL with a host may mean another machine's file.
    if (!url || url->scheme != "file" || !url->host.empty()) return std::nullopt;
    return PercentDecode(url->path);
}

}  // namespace brisko

// Percent-encoding, query strings and the parts of a URL.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brisko {

// Escapes every byte except letters, digits, "-._~" and those in `keep`.
std::string PercentEncode(std::string_view text, std::string_view keep = {});
// A "%" that is not followed by two hexadecimal digits stays as it is.
std::string PercentDecode(std::string_view text);
// The same for a form value, where "+" stands for a blank.
std::string FormDecode(std::string_view text);

using QueryItems = std::vector<std::pair<std::string, std::string>>;

// "a=1&b" gives (a, 1) and (b, ""), form-decoded. Empty items are skipped; a value may hold "=".
QueryItems ParseQuery(std::string_view query);
std::string BuildQuery(const QueryItems& items);

// An absolute URL. Scheme and host are lower-cased; path, query and fragment stay percent-encoded.
struct Url {
    std::string scheme;
    std::string host;
    std::optional<int> port;
    std::string path;
    std::string query;
    std::string fragment;

    // Nothing for a malformed or relative URL.
    static std::optional<Url> Parse(std::string_view text);

    bool IsHttp() const { return (scheme == "http" || scheme == "https") && !host.empty(); }
    bool IsLoopback() const;
};

std::string ToFileUrl(const std::filesystem::path& path);
// The file that a "file:" URL or an absolute path names; nothing for any other text.
std::optional<std::filesystem::path> ToLocalPath(std::string_view urlOrPath);

}  // namespace brisko

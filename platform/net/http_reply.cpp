/*
 * Turns a file and an optional range header into a reply. The header is read against the file's
 * size, and the result decides between the whole file, a narrowed one and a refusal without a
 * body. A header that yields no range counts as absent, so the status stays 200.
 */
#include <algorithm>

#include <fmt/format.h>

#include "platform/base/text.h"
#include "platform/net/http_listener.h"

namespace brisko {
namespace {

struct ByteRange {
    std::uint64_t first;
    std::uint64_t end;  // One past the last byte.
};

// Nothing for a header that is malformed or names several ranges, which HTTP lets a server ignore.
std::optional<ByteRange> ParseRange(std::string_view header, std::uint64_t size) {
    constexpr std::string_view kUnit = "bytes=";
    const auto dash = header.find('-');
    if (!header.starts_with(kUnit) || dash == header.npos) return std::nullopt;
    const std::string_view from = header.substr(kUnit.size(), dash - kUnit.size());
    const std::string_view to = header.substr(dash + 1);
    const auto first = ParseNumber<std::uint64_t>(from), last = ParseNumber<std::uint64_t>(to);
    // A suffix counts from the end: of 1000 bytes, "bytes=-200" gives 800 to 1000, and
    // "bytes=-5000" is cut to the whole file instead of wrapping below zero.
    if (from.empty() && last) return ByteRange{size - std::min(*last, size), size};
    if (first && to.empty()) return ByteRange{*first, size};
    // One is added only below the size, so the largest 64-bit number cannot wrap to zero.
    if (first && last && *first <= *last) return ByteRange{*first, *last < size ? *last + 1 : size};
    return std::nullopt;
}

}  // namespace

HttpReply HttpReply::FromFile(HttpFile file, const std::optional<std::string>& range) {
    HttpReply reply;
    const std::uint64_t size = file.Size();
    if (const auto bytes = range ? ParseRange(*range, size) : std::nullopt) {
        // An empty file is refused here for every parsed range. Past this check `end` is above
        // `first`.
        if (bytes->first >= size) {
            reply.status = 416;
            reply.headers.Add("Content-Range", fmt::format("bytes */{}", size));
            return reply;
        }
        reply.status = 206;
        reply.headers.Add("Content-Range", fmt::format("bytes {}-{}/{}", bytes->first, bytes->end - 1, size));
        file.Narrow(bytes->first, bytes->end - bytes->first);
    }
    reply.file = std::move(file);
    return reply;
}

}  // namespace brisko

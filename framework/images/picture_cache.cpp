/*
 * Derives a file name from a URL's hash and writes the picture's bytes there, at once or on the
 * thread pool.
 */
#include "framework/images/picture_cache.h"

#include "framework/core/debug_util.h"
#include "platform/engine/thread_pool.h"
#include "platform/text/unicode.h"

namespace brisko::PictureCache {

// Units at even places feed the first lane, those at odd places the second, up to a zero unit.
// Unsigned arithmetic wraps at 32 bits. For "a" the lanes end as 177604 and 5381, and the result
// is 372029373.
int32_t UrlHash(std::string_view url) {
    uint32_t lanes[2] = {5381, 5381};
    const std::u16string units = unicode::ToUtf16(url);
    for (size_t at = 0; at < units.size() && units[at] != 0; ++at)
        lanes[at % 2] = (lanes[at % 2] * 33) ^ units[at];
    return static_cast<int32_t>(lanes[0] + lanes[1] * 1566083941u);
}

fs::path Folder() { return Engine::Current().DataFolder() / "Cache"; }

fs::path FileOf(std::string_view url, std::string_view extension) {
    // The hash is signed, so a name may begin with a minus.
    return Folder() / fmt::format("{}{}", UrlHash(url), extension);
}

bool Write(const fs::path& file, std::string_view bytes) {
    const std::error_code error = WriteFileAtomically(file, bytes);
    if (error) DebugUtil::LogWarning("Can't cache {}: {}", file.string(), error.message());
    return !error;
}

void Store(std::string_view url, std::string bytes, std::string_view extension) {
    Engine::Current().Pool().Run(
        [file = FileOf(url, extension), bytes = std::move(bytes)] { Write(file, bytes); });
}

}  // namespace brisko::PictureCache

/*
 * Looks files up in two folders, with the data folder's "res" ahead of the one beside the
 * program's. Put writes only to the first, so an added file hides a packaged one of the same path.
 */
#include "localserver/state/resource_folder.h"

#include "platform/net/mime_types.h"
#include "platform/text/url.h"

namespace brisko {

ResourceFolder::ResourceFolder(const fs::path& dataFolder)
    : roots_{dataFolder / "res", ProgramFolder().parent_path() / "server-resources"} {}

fs::path ResourceFolder::Find(const std::string& path) const {
    for (const fs::path& root : roots_) {
        if (fs::is_regular_file(root / path)) return root / path;
    }
    // Names the last root only, although both were tried.
    throw std::runtime_error((roots_.back() / path).string() + " is missing");
}

void ResourceFolder::Put(const std::string& path, std::string_view bytes) const {
    if (const auto error = WriteFileAtomically(roots_.front() / path, bytes))
        throw std::system_error(error, path);
}

HttpReply ResourceFolder::Answer(const HttpIncoming& request, bool honourRange) const {
    if (request.method != "GET" && request.method != "HEAD") return {.status = 405};
    // Expects a path that begins with the prefix: "/res/a%20b.png" becomes "a b.png".
    const std::string path = PercentDecode(request.path.substr(kUrlPrefix.size()));
    for (const fs::path& root : roots_) {
        const auto file = HttpFile::OpenInside(root, path);
        if (!file) continue;
        // Without a range, the whole file is the answer.
        HttpReply reply =
            HttpReply::FromFile(*file, honourRange ? request.headers.Find("Range") : std::nullopt);
        reply.headers.Add("Content-Type", std::string(MimeTypeOf(path)));
        reply.headers.Add("Accept-Ranges", "bytes");
        return reply;
    }
    return {.status = 404};
}

}  // namespace brisko

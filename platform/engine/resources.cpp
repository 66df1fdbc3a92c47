/*
 * Turns resource paths into files by trying them under an ordered list of folders. Read relies on
 * Find for both the path check and the choice of folder, so the two agree on which file a path
 * means.
 */
#include "platform/engine/resources.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/engine/engine.h"

namespace brisko::Resources {

std::vector<fs::path> Roots() {
    static const fs::path package = ProgramFolder().parent_path();
    // Extra roots come first, so a file there hides a packaged one of the same path.
    auto roots = Engine::Exists() ? Engine::Current().Options().extraResourceRoots : std::vector<fs::path>();
    roots.push_back(package / "resources");
    roots.push_back(package / "generated-resources");
    return roots;
}

std::optional<fs::path> Find(std::string_view path) {
    if (!std::ranges::all_of(Split(path, '/'), IsPlainSegment)) return std::nullopt;
    for (const fs::path& root : Roots()) {
        std::error_code error;
        // With the error code, a folder that can't be examined counts as a miss instead of
        // throwing.
        if (fs::exists(root / path, error)) return root / path;
    }
    return std::nullopt;
}

std::optional<std::string> Read(std::string_view path) {
    const auto file = Find(path);
    return file ? ReadFile(*file) : std::nullopt;
}

}  // namespace brisko::Resources

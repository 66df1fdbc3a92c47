/*
 * Appends through a stdio stream that is opened and closed on each call, and reports the first
 * error met.
 */
#include "platform/base/append_to_file.h"

#include <cerrno>
#include <cstdio>

namespace brisko {

std::error_code AppendToFile(const std::filesystem::path& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "abe");
    if (!file) return {errno, std::generic_category()};

    int error = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file) != 1) error = errno;
    // Buffered bytes may reach the file only at this point, so a full disk can first show here.
    if (std::fclose(file) != 0 && error == 0) error = errno;
    return {error, std::generic_category()};
}

}  // namespace brisko

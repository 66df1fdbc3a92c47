// Writes zip archives byte by byte, so that a test can also make the ones that no library would.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brisko {

struct ZipEntry {
    static constexpr uint32_t kFile = 0100644, kFolder = 0040755, kLink = 0120777;

    std::string name;
    std::string bytes;
    uint32_t mode = kFile;
    // In place of the true values.
    std::optional<uint32_t> declaredSize;
    std::optional<uint32_t> declaredCrc;
};

std::string BuildZip(const std::vector<ZipEntry>& entries);

}  // namespace brisko

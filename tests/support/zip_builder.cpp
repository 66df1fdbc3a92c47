/*
 * Builds an archive in two strings: `files` takes each entry's local header and data, `directory`
 * its central record, and an end record follows both. The two headers share one description, so a
 * declared size or CRC shows up in both.
 */
#include "tests/support/zip_builder.h"

#include <string_view>

namespace brisko {
namespace {

std::string LittleEndian(uint64_t value, int size) {
    std::string bytes;
    // Low byte first, and higher bits are dropped: 0x1234 in two bytes gives 34 12.
    for (; size > 0; --size, value >>= 8) bytes += static_cast<char>(value & 0xff);
    return bytes;
}
std::string U16(uint64_t value) { return LittleEndian(value, 2); }
std::string U32(uint64_t value) { return LittleEndian(value, 4); }

uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = ~0u;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        // The polynomial is in its reflected form, hence the shift to the right and the test of
        // the lowest bit.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? 0xedb88320 : 0);
    }
    return ~crc;
}

// A deflate stream of uncompressed blocks: it knows its own end, whatever size the entry declares.
std::string Deflate(std::string_view bytes) {
    std::string stream;
    // The body runs once even for empty input, since a stream needs a final block.
    do {
        const std::string_view block = bytes.substr(0, 0xffff);
        bytes.remove_prefix(block.size());
        // The first byte is 1 on the last block alone, as `bytes` is already shortened: 70000
        // bytes give 65535 with 0, then 4465 with 1. The length is followed by its complement.
        stream += LittleEndian(bytes.empty(), 1) + U16(block.size()) + U16(~block.size());
        stream += block;
    } while (!bytes.empty());
    return stream;
}

}  // namespace

std::string BuildZip(const std::vector<ZipEntry>& entries) {
    constexpr int kVersion = 20, kMadeOnUnix = 3 << 8, kUtf8Names = 1 << 11, kDeflated = 8;
    std::string files, directory;
    for (const ZipEntry& entry : entries) {
        const std::string data = Deflate(entry.bytes);
        const std::string description =
            U16(kVersion) + U16(kUtf8Names) + U16(kDeflated) + U32(0) +
            U32(entry.declaredCrc.value_or(Crc32(entry.bytes))) + U32(data.size()) +
            U32(entry.declaredSize.value_or(entry.bytes.size())) + U16(entry.name.size()) + U16(0);
        // Must come before `files` grows, since its size is now the offset of this entry's local
        // header.
        directory += "PK\1\2" + U16(kMadeOnUnix | kVersion) + description + LittleEndian(0, 6) +
                     U32(entry.mode << 16) + U32(files.size()) + entry.name;
        files += "PK\3\4" + description + entry.name + data;
    }
    return files + directory + "PK\5\6" + U32(0) + U16(entries.size()) + U16(entries.size()) +
           U32(directory.size()) + U32(files.size()) + U16(0);
}

}  // namespace brisko

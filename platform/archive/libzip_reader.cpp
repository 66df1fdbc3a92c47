/*
 * Extracts a zip through libzip by going over its entries by index. Each one is opened as a stream
 * and described from its stat record and attributes, and Extraction then pulls the bytes through a
 * callback. The stream is closed before the next index, and the archive is discarded at the end,
 * since nothing is written to it.
 */
#include <memory>

#include <zip.h>

#include "platform/archive/extraction.h"
#include "platform/archive/unzip.h"

namespace brisko::archive {
namespace {

using ZipHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using FileHandle = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

ZipHandle Open(const std::filesystem::path& path) {
    int code = 0;
    ZipHandle zip(zip_open(path.c_str(), ZIP_RDONLY, &code), zip_discard);
    if (zip) return zip;

    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Without an archive handle the message has to be built from the bare code. It is copied
    // because zip_error_fini may free the text.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    FailAsDamaged(reason.c_str());
}

Entry Describe(zip_t* zip, zip_uint64_t index) {
    zip_stat_t stat;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_stat_index(zip, index, ZIP_FL_ENC_RAW, &stat) != 0 ||
        zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0) {
        FailAsDamaged(zip_strerror(zip));
    }
    // Unix systems keep the mode in the upper 16 bits: 0x81A40000 >> 16 is 0x81A4, octal 100644, a
    // regular file. For other systems the mode is 0.
    return {.name = stat.name, .mode = system == ZIP_OPSYS_UNIX ? attributes >> 16 : 0, .size = stat.size};
}

}  // namespace

void Unzip(const std::filesystem::path& path, const std::filesystem::path& folder,
           const UnzipOptions& options) {
    const ZipHandle zip = Open(path);
    Extraction extraction(folder, options);

    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(zip.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        const FileHandle file(zip_fopen_index(zip.get(), index, 0), zip_fclose);
        if (!file) FailAsDamaged(zip_strerror(zip.get()));
        extraction.Add(Describe(zip.get(), index), [&file](std::span<char> buffer) {
            const zip_int64_t read = zip_fread(file.get(), buffer.data(), buffer.size());
            if (read < 0) FailAsDamaged(zip_file_strerror(file.get()));
            return static_cast<std::size_t>(read);
        });
    }
}

}  // namespace brisko::archive

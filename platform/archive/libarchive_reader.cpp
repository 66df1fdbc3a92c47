/*
 * Walks a zip with libarchive and hands each entry to an Extraction as a description plus a
 * callback that pulls its bytes. Headers and data come from the same archive handle, which stands
 * at one entry at a time, so an entry's bytes can be read only until the next header is asked for.
 * Errors from the library leave through FailAsDamaged with its own message.
 */
#include <clocale>
#include <memory>

#include <archive.h>
#include <archive_entry.h>

#include "platform/archive/extraction.h"
#include "platform/archive/unzip.h"

namespace brisko::archive {
namespace {

constexpr std::size_t kBlockSize = 64 << 10;

using ArchiveHandle = std::unique_ptr<struct ::archive, decltype(&archive_read_free)>;

// libarchive converts names to the thread's locale, and drops those that it cannot express there.
class Utf8Locale {
public:
    // The member order matters, as utf8_ must exist before uselocale installs it and returns the
    // previous locale. If newlocale fails, uselocale(nullptr) only queries, and the thread keeps
    // the locale it had.
    Utf8Locale() : utf8_(newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr)), before_(uselocale(utf8_)) {}
    Utf8Locale(const Utf8Locale&) = delete;
    ~Utf8Locale() {
        // A locale must not be freed while the thread still uses it, so the old one goes back
        // first.
        uselocale(before_);
        if (utf8_) freelocale(utf8_);
    }

private:
    locale_t utf8_;
    locale_t before_;
};

Entry Describe(archive_entry* header) {
    const char* name = archive_entry_pathname(header);
    Entry entry{.name = name ? name : "", .mode = archive_entry_mode(header), .size = std::nullopt};
    if (archive_entry_size_is_set(header)) {
        entry.size = static_cast<std::uint64_t>(archive_entry_size(header));
    }
    return entry;
}

}  // namespace

void UnzipWithSecondReader(const std::filesystem::path& path, const std::filesystem::path& folder,
                           const UnzipOptions& options) {
    const Utf8Locale locale;
    const ArchiveHandle zip(archive_read_new(), archive_read_free);
    // Only the central directory tells links from files, and that no entry is missing at the end.
    archive_read_support_format_zip_seekable(zip.get());
    if (archive_read_open_filename(zip.get(), path.c_str(), kBlockSize) != ARCHIVE_OK) {
        FailAsDamaged(archive_error_string(zip.get()));
    }
    Extraction extraction(folder, options);

    archive_entry* header = nullptr;
    for (int status; (status = archive_read_next_header(zip.get(), &header)) != ARCHIVE_EOF;) {
        // Codes fall as severity grows: a warning still leaves a usable header, while
        // ARCHIVE_FAILED and ARCHIVE_FATAL lie below ARCHIVE_WARN.
        if (status < ARCHIVE_WARN) FailAsDamaged(archive_error_string(zip.get()));
        extraction.Add(Describe(header), [&zip](std::span<char> buffer) {
            const la_ssize_t read = archive_read_data(zip.get(), buffer.data(), buffer.size());
            // Zero marks the end of the entry's data. A negative result has to be caught before
            // the cast, which would turn it into a huge size.
            if (read < 0) FailAsDamaged(archive_error_string(zip.get()));
            return static_cast<std::size_t>(read);
        });
    }
}

}  // namespace brisko::archive

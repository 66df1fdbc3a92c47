// Two independent zip readers that obey the same rules.
//
// An archive is outside input. Both readers refuse absolute names, "..", links and entries that are
// larger than they declare, never follow a link that is already on disk, and check every write.
// They may run on any thread, and report every failure as a std::system_error.
#pragma once

#include <filesystem>
#include <stop_token>
#include <string>

namespace brisko::archive {

struct UnzipOptions {
    // Entries with this name anywhere in their path are left out.
    std::string reservedName;

    // Otherwise a file that is already there is a failure.
    bool overwrite = false;

    // A stop request ends the work within one buffer, with `std::errc::operation_canceled`.
    std::stop_token stop;
};

// Extracts every entry into `folder`, which is created when missing. Goes by the archive's central
// directory.
void Unzip(const std::filesystem::path& zip, const std::filesystem::path& folder,
           const UnzipOptions& options = {});

// The same through another library, which also copes with some archives that `Unzip` rejects.
void UnzipWithSecondReader(const std::filesystem::path& zip, const std::filesystem::path& folder,
                           const UnzipOptions& options = {});

}  // namespace brisko::archive

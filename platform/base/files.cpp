/*
 * Reads and replaces whole files and checks names and paths. A replacement is written to a
 * temporary file beside its target and takes the target's name only after write, flush and close
 * have all succeeded. File system errors come back as values, except in ProgramFolder, where
 * read_symlink throws.
 */
#include "platform/base/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace brisko {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAndFlush(int file, std::string_view bytes) {
    // One write may take only a part: if 4 of 10 bytes go out, the next round sends the other 6.
    // An interrupted call is simply repeated.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return ::fdatasync(file) == 0 ? std::error_code() : LastError();
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that shrank after its size was taken gives a short read and thus nothing, whereas an
    // empty file gives an empty string.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::error_code WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (error) return error;

    // Staying in the same folder keeps both names on one file system, which rename requires.
    // mkostemp replaces the X's in place, so the string then holds the real name.
    std::string temporary = path.string() + ".XXXXXX";
    const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) return LastError();
    error = WriteAndFlush(file, bytes);
    if (::close(file) != 0 && !error) error = LastError();
    if (!error) fs::rename(temporary, path, error);
    if (error) ::unlink(temporary.c_str());
    return error;
}

bool IsPlainSegment(std::string_view name) {
    // The unsigned parameter matters: as signed chars, UTF-8 bytes from 0x80 up would be negative
    // and count as control characters.
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < 0x20 || c == 0x7f; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

bool IsInside(const fs::path& path, const fs::path& folder) {
    std::error_code pathError, folderError;
    // For the folder /a/b, the path /a/b/c gives "c", /a/b itself gives "." and /a/x gives "../x",
    // which is outside.
    const fs::path relative =
        fs::weakly_canonical(path, pathError).lexically_relative(fs::weakly_canonical(folder, folderError));
    return !pathError && !folderError && !relative.empty() && *relative.begin() != "..";
}

bool IsDiskFull(std::error_code error) { return error.value() == ENOSPC || error.value() == EDQUOT; }

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace brisko

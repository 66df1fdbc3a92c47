/*
 * Opens a file below a root and reads it from front to back. The relative path is first walked
 * segment by segment, and a file that passes is then opened, with its size and time taken from the
 * open descriptor. Copies of an HttpFile share that descriptor, but each keeps its own offset and
 * remaining size.
 */
#include "platform/net/http_file.h"

#include <algorithm>
#include <array>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/files.h"

namespace brisko {
namespace {

// Resolving a whole path costs more than sending a small file, so that is left to the rare path
// which has a link below the root.
bool IsRegularFileInside(const fs::path& root, std::string_view relative) {
    // c_str() ends at a NUL, so lstat and open would see a shorter path than the one given.
    if (relative.find('\0') != relative.npos) return false;
    std::string path = root.native();
    struct stat status {};
    bool linked = false;
    // "a/b" checks root/a, then root/a/b. The <= lets "a/" yield a last, empty segment, so that
    // lstat sees the trailing slash and fails for a regular file.
    for (std::size_t start = 0; start <= relative.size();) {
        const std::string_view segment = relative.substr(start, relative.find('/', start) - start);
        if (segment == ".." || (segment.empty() && start == 0)) return false;
        path.append("/").append(segment);
        if (lstat(path.c_str(), &status) != 0) return false;
        linked |= S_ISLNK(status.st_mode);
        start += segment.size() + 1;
    }
    // After a final link, status describes the link itself; stat replaces that with its target.
    if (linked && (!IsInside(path, root) || stat(path.c_str(), &status) != 0)) return false;
    return S_ISREG(status.st_mode);
}

}  // namespace

struct HttpFile::Descriptor {
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    int number = -1;
};

std::optional<HttpFile> HttpFile::OpenInside(const fs::path& root, std::string_view relative) {
    if (!IsRegularFileInside(root, relative)) return std::nullopt;
    HttpFile file;
    file.descriptor_ = std::make_shared<Descriptor>();
    int& number = file.descriptor_->number;
    // O_NONBLOCK keeps open from waiting for a writer if the path names a pipe.
    number = open((root.native() + '/').append(relative).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat status {};
    if (number < 0 || fstat(number, &status) != 0)
        throw std::system_error(errno, std::generic_category(), "Could not open the file");
    file.size_ = static_cast<std::uint64_t>(status.st_size);
    file.modified_ = std::chrono::sys_seconds(std::chrono::seconds(status.st_mtime));
    return file;
}

// The offset counts from the current position: Narrow(100, 50) and then Narrow(10, 40) start at
// byte 110.
void HttpFile::Narrow(std::uint64_t offset, std::uint64_t size) {
    offset_ += offset;
    size_ = size;
}

std::size_t HttpFile::Read(std::span<char> buffer) {
    const auto wanted = std::min<std::uint64_t>(buffer.size(), size_);
    // pread leaves the shared file position alone, so copies don't disturb each other.
    const ssize_t count = pread(descriptor_->number, buffer.data(), wanted, static_cast<off_t>(offset_));
    if (count <= 0) return 0;
    const auto read = static_cast<std::size_t>(count);
    Narrow(read, size_ - read);
    return read;
}

std::string HttpDate(std::chrono::sys_seconds time) {
    using namespace std::chrono;
    static constexpr std::array kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // floor rounds down before 1970 too, so the time of day is never negative.
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(time - day);
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", kDays[weekday(day).c_encoding()],
                       unsigned(date.day()), kMonths[unsigned(date.month()) - 1], int(date.year()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

}  // namespace brisko

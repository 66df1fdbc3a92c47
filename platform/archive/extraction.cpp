/*
 * Writes zip entries below one target folder, whichever reader supplies them. Add splits and
 * checks the name, EnterFolder opens the way down, and WriteFile copies the data through a shared
 * buffer. A stack of open folder descriptors persists between entries, so neighbouring files reuse
 * it. Refusals and failures are thrown as std::system_error.
 */
#include "platform/archive/extraction.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brisko::archive {
namespace {

constexpr std::size_t kBufferSize = 256 << 10;
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
// Archives made on Windows may separate with a backslash.
constexpr std::string_view kSeparators = "/\\";

// Call it directly after the failed call, before anything else can change errno.
[[noreturn]] void FailWithErrno(std::string_view name) {
    throw std::system_error(errno, std::generic_category(), std::string(name));
}

[[noreturn]] void Refuse(const Entry& entry, std::string_view reason) {
    throw std::system_error(std::make_error_code(std::errc::operation_not_permitted),
                            "zip entry '" + entry.name + "' " + std::string(reason));
}

bool IsSeparator(char c) { return kSeparators.find(c) != std::string_view::npos; }

// Turns "a//./b\c" into a, b and c, and refuses any ".." even where it would stay inside. The
// result can be empty, as for "./".
std::vector<std::string> SplitName(const Entry& entry) {
    std::string_view rest = entry.name;
    if (rest.empty()) Refuse(entry, "has no name");
    const bool hasDrive = rest.size() > 2 && rest[1] == ':' && IsSeparator(rest[2]);
    if (IsSeparator(rest.front()) || hasDrive) Refuse(entry, "has an absolute name");

    std::vector<std::string> segments;
    while (!rest.empty()) {
        const std::string_view segment = rest.substr(0, rest.find_first_of(kSeparators));
        // Drops the segment and its separator; the minimum covers the last segment, which has
        // none.
        rest.remove_prefix(std::min(segment.size() + 1, rest.size()));
        if (segment == "..") Refuse(entry, "leaves its folder");
        if (!segment.empty() && segment != ".") segments.emplace_back(segment);
    }
    return segments;
}

void WriteAll(int file, std::span<const char> bytes, std::string_view name) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        // An interrupted write is repeated, and a partial one goes on with the remaining bytes.
        if (written < 0 && errno != EINTR) FailWithErrno(name);
        if (written > 0) bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

}  // namespace

void FailAsDamaged(const char* reason) {
    throw std::system_error(std::make_error_code(std::errc::bad_message),
                            reason ? reason : "damaged zip archive");
}

Extraction::Descriptor::Descriptor(int descriptor, std::string_view name) : descriptor_(descriptor) {
    if (descriptor < 0) FailWithErrno(name);
}

// Leaves -1 behind, so that only one of the two closes the descriptor.
Extraction::Descriptor::Descriptor(Descriptor&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

Extraction::Descriptor::~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

// Reports a failing close, which the destructor ignores. The exchange comes first, so the
// destructor doesn't close it again.
void Extraction::Descriptor::Close(std::string_view name) {
    if (::close(std::exchange(descriptor_, -1)) != 0) FailWithErrno(name);
}

Extraction::Extraction(const std::filesystem::path& folder, UnzipOptions options)
    : options_(std::move(options)), buffer_(kBufferSize) {
    std::filesystem::create_directories(folder);
    // The target is the nameless bottom of the stack and is never popped.
    openFolders_.push_back({{}, Descriptor(::open(folder.c_str(), kFolderFlags), folder.native())});
}

void Extraction::Add(const Entry& entry, const Reader& read) {
    FailIfStopped();
    const std::vector<std::string> path = SplitName(entry);
    const unsigned type = entry.mode & S_IFMT;
    // Refuses links, devices and the like; type 0 means that the archive recorded none.
    if (type != 0 && type != S_IFREG && type != S_IFDIR) Refuse(entry, "is neither file nor folder");
    // Skips an entry silently if any segment, at any depth, equals the reserved name.
    if (std::ranges::find(path, options_.reservedName) != path.end()) return;

    // A trailing separator marks a folder even without a mode. The name isn't empty here, since
    // SplitName has refused that.
    if (type == S_IFDIR || IsSeparator(entry.name.back())) {
        EnterFolder(path);
        return;
    }
    if (path.empty()) Refuse(entry, "has no name");
    WriteFile(EnterFolder(std::span(path).first(path.size() - 1)), path.back(), entry, read);
}

// Goes down one segment at a time, so that no link on the way is ever followed.
int Extraction::EnterFolder(std::span<const std::string> path) {
    // Counts the leading folders that are already open. With a/b open and a/c wanted, it is 1: b
    // is closed, and only c is opened.
    std::size_t shared = 0;
    while (shared < path.size() && shared + 1 < openFolders_.size() &&
           openFolders_[shared + 1].name == path[shared]) {
        ++shared;
    }
    while (openFolders_.size() > shared + 1) openFolders_.pop_back();

    for (const std::string& name : path.subspan(shared)) {
        const int parent = openFolders_.back().descriptor.Get();
        // An existing name is fine at this point; the open below fails if it is a link or a plain
        // file.
        if (::mkdirat(parent, name.c_str(), 0755) != 0 && errno != EEXIST) FailWithErrno(name);
        Descriptor folder(::openat(parent, name.c_str(), kFolderFlags | O_NOFOLLOW), name);
        openFolders_.push_back({name, std::move(folder)});
    }
    return openFolders_.back().descriptor.Get();
}

void Extraction::WriteFile(int folder, const std::string& name, const Entry& entry, const Reader& read) {
    if (!entry.size) Refuse(entry, "declares no size");
    // Removes the name itself, not what a link points to. Its result is ignored because O_EXCL
    // makes the open fail if something is still there.
    if (options_.overwrite) ::unlinkat(folder, name.c_str(), 0);
    Descriptor file(::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644),
                    entry.name);

    std::uint64_t missing = *entry.size;
    while (const std::size_t count = read(buffer_)) {
        FailIfStopped();
        // Checked before writing, so the file never grows past the declared size.
        if (count > missing) Refuse(entry, "is larger than it declares");
        missing -= count;
        WriteAll(file.Get(), std::span(buffer_).first(count), entry.name);
    }
    if (missing > 0) FailAsDamaged("a zip entry ends early");
    file.Close(entry.name);
}

// Runs for each entry and each block read, so a stop also takes effect within a large file.
void Extraction::FailIfStopped() const {
    if (options_.stop.stop_requested()) {
        throw std::system_error(std::make_error_code(std::errc::operation_canceled));
    }
}

}  // namespace brisko::archive

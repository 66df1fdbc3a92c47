// An open regular file, or a stretch of it, as the body of an HTTP answer.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace brisko {

class HttpFile {
public:
    // The file at `relative` below `root`. Nothing if there is none, if it is no regular file, or if
    // its real path lies outside the root. Throws std::system_error if it is there but can't be read.
    static std::optional<HttpFile> OpenInside(const std::filesystem::path& root, std::string_view relative);

    // The bytes that are still to be read.
    std::uint64_t Size() const { return size_; }
    std::chrono::sys_seconds LastModified() const { return modified_; }

    void Narrow(std::uint64_t offset, std::uint64_t size);

    // Reads on; 0 at the end, and when the file has shrunk or fails.
    std::size_t Read(std::span<char> buffer);

private:
    struct Descriptor;

    std::shared_ptr<Descriptor> descriptor_;
    std::uint64_t offset_ = 0;
    std::uint64_t size_ = 0;
    std::chrono::sys_seconds modified_;
};

// "Mon, 01 Jan 1601 00:00:00 GMT"
std::string HttpDate(std::chrono::sys_seconds time);

}  // namespace brisko

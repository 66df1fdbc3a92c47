// The writing end of both zip readers, and the one place that holds their safety rules.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/archive/unzip.h"

namespace brisko::archive {

struct Entry {
    std::string name;   // UTF-8, as the archive gives it.
    unsigned mode = 0;  // Unix file mode; 0 for an archive that records none.
    std::optional<std::uint64_t> size;
};

// Throws the error for an archive that a reader cannot make sense of.
[[noreturn]] void FailAsDamaged(const char* reason);

class Extraction {
public:
    // Fills the buffer with the entry's next bytes and returns their number, 0 at the end.
    using Reader = std::function<std::size_t(std::span<char> buffer)>;

    Extraction(const std::filesystem::path& folder, UnzipOptions options);

    void Add(const Entry& entry, const Reader& read);

private:
    class Descriptor {
    public:
        // Takes the result of a call that opens `name`, and throws when that call failed.
        Descriptor(int descriptor, std::string_view name);
        Descriptor(Descriptor&& other) noexcept;
        ~Descriptor();

        int Get() const { return descriptor_; }
        void Close(std::string_view name);

    private:
        int descriptor_;
    };

    struct Folder {
        std::string name;
        Descriptor descriptor;
    };

    int EnterFolder(std::span<const std::string> path);
    void WriteFile(int folder, const std::string& name, const Entry& entry, const Reader& read);
    void FailIfStopped() const;

    UnzipOptions options_;
    // The target and the way down to the latest entry, whose neighbours usually come next.
    std::vector<Folder> openFolders_;
    std::vector<char> buffer_;
};

}  // namespace brisko::archive

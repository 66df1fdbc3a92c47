// A fresh folder that is removed with all it holds.
#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/base/files.h"

namespace brisko {

class TempFolder {
public:
    TempFolder() {
        std::string name = (fs::temp_directory_path() / "brisko-test-XXXXXX").string();
        if (!::mkdtemp(name.data())) throw std::runtime_error("can't make a temporary folder");
        path_ = name;
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }

    const fs::path& Path() const { return path_; }
    fs::path operator/(const fs::path& name) const { return path_ / name; }

    // Writes a file, and any folders above it.
    fs::path Write(const fs::path& name, std::string_view bytes) const {
        if (const auto error = WriteFileAtomically(path_ / name, bytes)) throw std::system_error(error);
        return path_ / name;
    }

private:
    fs::path path_;
};

}  // namespace brisko

// A game package comes from the resource server, and both zip readers must stay inside their folder.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <unistd.h>

#include "platform/archive/unzip.h"

namespace fs = std::filesystem;

namespace {

const fs::path& Scratch() {
    static const fs::path folder = fs::temp_directory_path() / ("fuzz_zip_" + std::to_string(::getpid()));
    return folder;
}

// Everything written must lie below `inside`; nothing may be a link.
void CheckTree(const fs::path& inside) {
    for (const auto& entry : fs::recursive_directory_iterator(inside)) {
        if (entry.is_symlink()) std::abort();
    }
}

template <class Unzip>
void Try(Unzip unzip, const fs::path& zip, const fs::path& out) {
    fs::remove_all(out);
    try {
        unzip(zip, out, brisko::archive::UnzipOptions{.reservedName = "unrelase"});
    } catch (const std::system_error&) {
    }
    if (fs::exists(out)) CheckTree(out);
    // Nothing lands beside the target folder or above it.
    for (const fs::path& outside : {Scratch(), Scratch() / "a"}) {
        if (!fs::exists(outside)) continue;
        for (const auto& entry : fs::directory_iterator(outside)) {
            const fs::path name = entry.path().filename();
            if (name != "package.zip" && name != "a" && name != "b") std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path root = Scratch();
    fs::create_directories(root);
    const fs::path zip = root / "package.zip";
    std::ofstream(zip, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const fs::path out = root / "a" / "b";
    Try(brisko::archive::Unzip, zip, out);
    Try(brisko::archive::UnzipWithSecondReader, zip, out);
    return 0;
}

// The local copy and the cloud save are read back from bytes that may be damaged or hostile.
#include "session/storage/storage_document.h"

#include <cstdint>
#include <cstdlib>

namespace {

void ReadAs(std::string_view text, brisko::StorageDocument::Form form) {
    auto document = brisko::StorageDocument::Standard();
    const std::string before = document.Write(brisko::StorageDocument::Form::Export);
    try {
        document.Read(text, form);
    } catch (const brisko::StorageError&) {
        // A refused document changes nothing.
        if (document.Write(brisko::StorageDocument::Form::Export) != before) std::abort();
        return;
    }
    // What was taken in is written out and read again to the same values.
    const std::string written = document.Write(brisko::StorageDocument::Form::Local);
    auto copy = brisko::StorageDocument::Standard();
    copy.Read(written, brisko::StorageDocument::Form::Local);
    if (copy.Write(brisko::StorageDocument::Form::Local) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAs(text, brisko::StorageDocument::Form::Local);
    ReadAs(text, brisko::StorageDocument::Form::Upload);
    return 0;
}

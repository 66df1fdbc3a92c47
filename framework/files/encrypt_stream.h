// A file stream and a memory stream that scramble what goes through Read and Write.
#pragma once

#include <fstream>
#include <span>
#include <sstream>
#include <string>

#include "framework/files/file_utility.h"

namespace brisko {

// Opening, seeking and the error state are the standard stream's own.
template <class Stream>
class EncryptStream : public Stream {
public:
    using Stream::Stream;

    // The number of bytes delivered; the rest of `buffer` is untouched.
    size_t Read(std::span<char> buffer) {
        const auto count = static_cast<size_t>(this->rdbuf()->sgetn(buffer.data(), std::ssize(buffer)));
        FileUtility::Scramble(buffer.first(count));
        return count;
    }

    void Write(std::string_view bytes) {
        std::string scrambled(bytes);
        FileUtility::Scramble(scrambled);
        this->write(scrambled.data(), std::ssize(scrambled));
    }
};

using EncryptFileStream = EncryptStream<std::fstream>;
using EncryptMemoryStream = EncryptStream<std::stringstream>;

}  // namespace brisko

// A string's contents as the unsigned bytes that C libraries ask for.
#pragma once

#include <string>
#include <string_view>

namespace brisko::crypto {

inline const unsigned char* Bytes(std::string_view data) {
    return reinterpret_cast<const unsigned char*>(data.data());
}

inline unsigned char* MutableBytes(std::string& data) {
    return reinterpret_cast<unsigned char*>(data.data());
}

}  // namespace brisko::crypto

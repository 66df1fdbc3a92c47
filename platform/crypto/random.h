// Unguessable values, for tokens and identifiers.
#pragma once

#include <cstddef>
#include <string>

namespace brisko::crypto {

std::string RandomBytes(size_t count);
// `byteCount` random bytes as twice as many lower-case hexadecimal digits.
std::string RandomHex(size_t byteCount);
// A version 4 GUID in lower case, such as "3f2b8c1e-5d4a-4b6f-9a7c-0e1d2c3b4a59".
std::string NewGuid();

}  // namespace brisko::crypto

// The stream cipher of the backend's message bodies.
#pragma once

#include <string>
#include <string_view>

namespace brisko::crypto {

// Enciphers and deciphers alike, with a fresh key stream for each call.
// Throws std::invalid_argument for an empty key.
std::string Rc4(std::string_view key, std::string_view data);

}  // namespace brisko::crypto

// The cipher of message bodies, for texts: UTF-8 goes in and base64 comes out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/encoding.h"
#include "platform/crypto/rc4.h"

namespace brisko::RC4 {

inline std::string Encrypt(std::string_view key, std::string_view text) {
    return crypto::Base64Encode(crypto::Rc4(key, text));
}

// Nothing for a text that is not base64.
inline std::optional<std::string> Decrypt(std::string_view key, std::string_view base64) {
    const auto bytes = crypto::Base64Decode(base64);
    return bytes ? std::optional(crypto::Rc4(key, *bytes)) : std::nullopt;
}

}  // namespace brisko::RC4

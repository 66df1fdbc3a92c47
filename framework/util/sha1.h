// The SHA-1 digest of a text, in two text forms.
#pragma once

#include "platform/crypto/digest.h"
#include "platform/crypto/encoding.h"

namespace brisko::Sha1 {

inline std::string Hash(std::string_view text) { return crypto::Base64Encode(crypto::Sha1(text)); }
inline std::string HashEx(std::string_view text) { return crypto::HexEncode(crypto::Sha1(text)); }

}  // namespace brisko::Sha1

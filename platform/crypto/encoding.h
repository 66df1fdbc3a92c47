// Bytes as text: base64 and hexadecimal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisko::crypto {

// The standard alphabet, padded, without line breaks.
std::string Base64Encode(std::string_view bytes);
// White space is skipped. Nothing for any other foreign character or for wrong padding.
std::optional<std::string> Base64Decode(std::string_view text);

// Two lower-case digits per byte.
std::string HexEncode(std::string_view bytes);
// Takes either case. Nothing for an odd length or a foreign character.
std::optional<std::string> HexDecode(std::string_view text);

}  // namespace brisko::crypto

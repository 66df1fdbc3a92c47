// AES with PKCS#7 padding. Here and in the rest of this folder, bytes travel in strings.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace brisko::crypto {

// A key or IV of the wrong length, or bytes that do not decipher.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The key has 16, 24 or 32 bytes and the IV 16. All four throw CipherError.
std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);
std::string AesEcbEncrypt(std::string_view plain, std::string_view key);
std::string AesEcbDecrypt(std::string_view cipher, std::string_view key);

}  // namespace brisko::crypto

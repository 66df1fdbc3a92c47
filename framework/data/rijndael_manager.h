// The storage cipher: AES-256 in CBC mode, for the texts that the client keeps in its preferences.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/manager.h"

namespace brisko {

// An empty input, key or IV throws std::invalid_argument; bytes that do not decipher, crypto::CipherError.
class RijndaelManager : public Manager<RijndaelManager> {
public:
    // Takes the key and the IV from the settings.
    RijndaelManager();

    std::string EncryptStringToBytes(std::string_view plainText) const {
        return EncryptBytesToBytes(plainText);
    }
    std::string DecryptStringFromBytes(std::string_view cipherText) const {
        return DecryptBytesFromBytes(cipherText);
    }
    std::string EncryptBytesToBytes(std::string_view plainText) const;
    std::string DecryptBytesFromBytes(std::string_view cipherText) const;

    std::string rijndaelKey;
    std::string rijndaelIV;

private:
    void RequireInputs(std::string_view input, std::string_view inputName) const;
};

}  // namespace brisko

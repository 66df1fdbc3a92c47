/*
 * Encrypts and decrypts texts with AES in CBC mode, after one shared check of the inputs. The key
 * and IV are copied from the configuration at construction, so a later change there does not reach
 * an existing instance. A text deciphers only under the key and IV that enciphered it.
 */
#include "framework/data/rijndael_manager.h"

#include "framework/settings/configuration_controller.h"
#include "platform/crypto/aes.h"

namespace brisko {

RijndaelManager::RijndaelManager()
    : rijndaelKey(ConfigurationController::Instance().StorageCipherKey),
      rijndaelIV(ConfigurationController::Instance().StorageCipherIV) {}

std::string RijndaelManager::EncryptBytesToBytes(std::string_view plainText) const {
    RequireInputs(plainText, "plainText");
    return crypto::AesCbcEncrypt(plainText, rijndaelKey, rijndaelIV);
}

std::string RijndaelManager::DecryptBytesFromBytes(std::string_view cipherText) const {
    RequireInputs(cipherText, "cipherText");
    return crypto::AesCbcDecrypt(cipherText, rijndaelKey, rijndaelIV);
}

void RijndaelManager::RequireInputs(std::string_view input, std::string_view inputName) const {
    // The first empty one in the order input, key, IV is named in the error.
    const std::string_view missing = input.empty()         ? inputName
                                     : rijndaelKey.empty() ? "Key"
                                     : rijndaelIV.empty()  ? "IV"
                                                           : "";
    if (!missing.empty()) throw std::invalid_argument(std::string(missing) + " is empty");
}

}  // namespace brisko

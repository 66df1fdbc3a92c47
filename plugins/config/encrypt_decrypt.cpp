#include "plugins/config/encrypt_decrypt.h"

#include "framework/settings/configuration_controller.h"
#include "platform/crypto/aes.h"
#include "platform/crypto/encoding.h"

namespace brisko::Adaptix::EncryptDecrypt {

std::optional<std::string> Encrypt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return crypto::Base64Encode(EncryptBytes(text));
}

std::optional<std::string> Decrypt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto bytes = crypto::Base64Decode(text);
    if (!bytes) throw crypto::CipherError("the enciphered text is not base64");
    return DecryptBytes(*bytes);
}

std::string EncryptBytes(std::string_view bytes) {
    return crypto::AesEcbEncrypt(bytes, ConfigurationController::Instance().PluginsConfigKey);
}

std::string DecryptBytes(std::string_view bytes) {
    return crypto::AesEcbDecrypt(bytes, ConfigurationController::Instance().PluginsConfigKey);
}

}  // namespace brisko::Adaptix::EncryptDecrypt

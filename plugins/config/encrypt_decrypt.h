// The cipher of the plug-in configuration, under the setting PluginsConfigKey.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisko::Adaptix::EncryptDecrypt {

// To and from base64; empty input gives nothing. All four throw crypto::CipherError.
std::optional<std::string> Encrypt(std::string_view text);
std::optional<std::string> Decrypt(std::string_view text);

std::string EncryptBytes(std::string_view bytes);
std::string DecryptBytes(std::string_view bytes);

}  // namespace brisko::Adaptix::EncryptDecrypt

// Texts that lie in the preferences store under the storage cipher.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisko::CipheredPrefs {

// An empty text deletes the key.
void Set(std::string_view key, std::string_view text);

// An empty text for a missing key; nothing for one that does not decipher.
std::optional<std::string> Get(std::string_view key);

}  // namespace brisko::CipheredPrefs

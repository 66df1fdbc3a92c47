/*
 * Saves texts through the storage cipher and reads them back, turning a failed read into nullopt
 * so that callers can tell it from an empty text.
 */
#include "session/storage/ciphered_prefs.h"

#include "framework/util/utils.h"
#include "platform/storage/preferences.h"

namespace brisko::CipheredPrefs {

void Set(std::string_view key, std::string_view text) {
    text.empty() ? Prefs().DeleteKey(key) : Utils::SaveToLocal(std::string(key), text);
}

std::optional<std::string> Get(std::string_view key) {
    try {
        return Utils::ReadFromLocal(std::string(key));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace brisko::CipheredPrefs

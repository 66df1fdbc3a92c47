#include "session/storage/storage_games.h"

namespace brisko {

Json StorageGame::GetJsonValue() const {
    if (save_().empty()) return {};
    // Parsed one level down, where it will lie in the cloud save: a save that is too deep to be read
    // back from there must not go up.
    auto wrapped = ParseJson('[' + save_() + ']');
    if (!wrapped || wrapped->size() != 1 || !wrapped->front().is_object())
        throw StorageError("a game's save is not a JSON object");
    return std::move(wrapped->front());
}

void StorageGame::ReadSection(const Json& section, bool checkOnly) {
    if (!section.is_null() && !section.is_object()) throw StorageError("expected an object");
    if (!checkOnly) save_.SetUncounted(section.is_null() ? std::string() : JsonText(section));
}

}  // namespace brisko

/*
 * Helps the codec and the JSON code treat lists of key-value entries as maps, and turns schema
 * names into property names. CollapseMaps applies CollapseMap to each map of a message, then to
 * its children.
 */
#include "protocol/reflection.h"

#include <unordered_map>

namespace brisko::reflection {
namespace {

void CollapseMap(pb::Message& message, const Field& map) {
    const auto& access = *message.GetReflection();
    const int size = access.FieldSize(message, &map);
    if (size < 2) return;
    std::unordered_map<std::string, int> places;
    for (int i = 0; i < size; ++i) {
        const int next = static_cast<int>(places.size());
        const int place =
            places.try_emplace(KeyOf(access.GetRepeatedMessage(message, &map, i)), next).first->second;
        // For a=1, b=2, a=3 the last entry swaps with the first, giving a=3, b=2, a=1. Outdated
        // entries gather at the end, where RemoveLast drops them.
        if (place != i) access.SwapElements(&message, &map, place, i);
    }
    for (int extra = size - static_cast<int>(places.size()); extra > 0; --extra)
        access.RemoveLast(&message, &map);
}

}  // namespace

bool IsMap(const Field& field) {
    const auto* entry = field.message_type();
    // Maps are known by shape alone, so a repeated nested type named "...Entry" must have a string
    // key as its first field.
    return entry && field.is_repeated() && entry->containing_type() && entry->name().ends_with("Entry");
}

std::string KeyOf(const pb::Message& entry) {
    return entry.GetReflection()->GetString(entry, entry.GetDescriptor()->field(0));
}

void CollapseMaps(pb::Message& message) {
    const auto& type = *message.GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i)
        if (IsMap(*type.field(i))) CollapseMap(message, *type.field(i));
    ForEachChild(message, CollapseMaps);
}

std::string PascalCase(std::string_view name) {
    std::string result;
    bool startsWord = true;
    for (const char c : name) {
        if (c != '_') result += startsWord && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        // A digit also ends a word: "h5game" gives "H5Game".
        startsWord = c == '_' || (c >= '0' && c <= '9');
    }
    return result;
}

}  // namespace brisko::reflection

#include <algorithm>

#include "protocol/names.h"
#include "protocol/reflection.h"

namespace brisko {
namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
char Lower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// "PlayerType" gives "player_type_".
std::string ValuePrefix(std::string_view enumName) {
    std::string prefix;
    for (const char c : enumName) {
        if (IsUpper(c) && !prefix.empty()) prefix += '_';
        prefix += Lower(c);
    }
    return prefix + '_';
}

}  // namespace

std::string SchemaName(const google::protobuf::EnumDescriptor& type, int number) {
    const auto* value = type.FindValueByNumber(number);
    return value ? value->name() : std::to_string(number);
}

std::string MemberName(const google::protobuf::EnumDescriptor& type, int number) {
    std::string name = SchemaName(type, number);
    std::ranges::transform(name, name.begin(), Lower);
    if (const std::string prefix = ValuePrefix(type.name()); name.starts_with(prefix))
        name.erase(0, prefix.size());
    return reflection::PascalCase(name);
}

}  // namespace brisko

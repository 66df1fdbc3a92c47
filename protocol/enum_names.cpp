/*
 * Turns an enum number into its schema name or into a member-style name. MemberName starts from
 * SchemaName, drops the prefix made from the enum's own name and leaves the casing to PascalCase.
 */
#include "platform/base/text.h"
#include "protocol/names.h"
#include "protocol/reflection.h"

namespace brisko {
namespace {

// "PlayerType" gives "player_type_".
std::string ValuePrefix(std::string_view enumName) {
    std::string prefix;
    for (const char c : enumName) {
        if (c >= 'A' && c <= 'Z' && !prefix.empty()) prefix += '_';
        prefix += c;
    }
    return ToLower(prefix) + '_';
}

}  // namespace

std::string SchemaName(const google::protobuf::EnumDescriptor& type, int number) {
    const auto* value = type.FindValueByNumber(number);
    return value ? value->name() : std::to_string(number);
}

std::string MemberName(const google::protobuf::EnumDescriptor& type, int number) {
    std::string name = ToLower(SchemaName(type, number));
    // In an enum Platform, platform_google loses platform_ and ends as Google; a name without the
    // prefix stays whole.
    if (const std::string prefix = ValuePrefix(type.name()); name.starts_with(prefix))
        name.erase(0, prefix.size());
    return reflection::PascalCase(name);
}

}  // namespace brisko

#include "platform/base/json.h"

#include <fmt/format.h>

namespace brisko {
namespace {

// Copying and writing a value recurse, so depth is bounded before anything is built.
constexpr int kMaxDepth = 128;

bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            i += c == '\\';
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    // The parser takes a NUL for the end of the text and would accept whatever follows it.
    if (text.find('\0') != text.npos || IsTooDeep(text)) return std::nullopt;
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string JsonText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

const Json* FindMember(const Json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    const Json* withoutCase = nullptr;
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
        if (key == name) return &value;
        if (!withoutCase && EqualsIgnoreCase(key, name)) withoutCase = &value;
    }
    return withoutCase;
}

namespace json_detail {

// Names the kind of value, never the value: it may be a secret.
void Mismatch(const Json& value, std::string_view wanted) {
    throw JsonMismatch(fmt::format("expected {}, found this {}", wanted, value.type_name()));
}

std::string ScalarText(const Json& value) {
    if (value.is_structured()) Mismatch(value, "a plain value");
    return value.is_string() ? value.get<std::string>() : value.dump();
}

bool Boolean(const Json& value) {
    if (value.is_number()) return value != 0;
    const std::string text = ToLower(ScalarText(value));
    if (text != "true" && text != "false") Mismatch(value, "true or false");
    return text == "true";
}

}  // namespace json_detail
}  // namespace brisko

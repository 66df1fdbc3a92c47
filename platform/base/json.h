// JSON that keeps key order and 64-bit integers, and the mapping between objects and plain records.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/text.h"

namespace brisko {

using Json = nlohmann::ordered_json;

// Nothing for text that is malformed or nested too deeply; safe for text from outside.
std::optional<Json> ParseJson(std::string_view text);

// Compact text. Invalid UTF-8 becomes U+FFFD rather than an error.
std::string JsonText(const Json& value);

// The member of that name, matched exactly and then without case; null when there is none.
const Json* FindMember(const Json& object, std::string_view name);

struct JsonMismatch : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A record names its members once, and is then read and written as an object:
//
//   struct Row {
//       int id = 0;
//       std::vector<std::string> tags;
//       void Members(auto&& member) { member("id", id); member("tags", tags); }
//   };
template <class T>
concept JsonRecord = requires(T record) {
    record.Members([](std::string_view, auto&) {});
};

namespace json_detail {

template <class T, template <class...> class Template>
constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
constexpr bool kIs<Template<Args...>, Template> = true;

[[noreturn]] void Mismatch(const Json& value, std::string_view wanted);
std::string ScalarText(const Json& value);
bool Boolean(const Json& value);

template <class Number>
Number ToNumber(const Json& value) {
    std::string text = ScalarText(value);
    if (std::is_integral_v<Number> && value.is_number_float() && text.ends_with(".0"))
        text.resize(text.size() - 2);
    if (const auto number = ParseNumber<Number>(text)) return *number;
    Mismatch(value, "a number in range");
}

}  // namespace json_detail

// Fills `target`, which may be a scalar, an enum, Json, a record, or an optional, vector or map of these.
// Null and missing members leave what is there, unknown ones are ignored, and numbers may come as
// text. Anything else that does not fit throws JsonMismatch.
template <class T>
void ReadJson(const Json& value, T& target) {
    using namespace json_detail;
    if (value.is_null()) return;
    if constexpr (std::is_same_v<T, Json>) {
        target = value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        target = ScalarText(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        target = Boolean(value);
    } else if constexpr (std::is_enum_v<T>) {
        target = static_cast<T>(ToNumber<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        target = ToNumber<T>(value);
    } else if constexpr (kIs<T, std::optional>) {
        ReadJson(value, target.emplace());
    } else if constexpr (kIs<T, std::vector>) {
        if (!value.is_array()) Mismatch(value, "an array");
        target.clear();
        for (const Json& element : value) {
            if (!element.is_null()) ReadJson(element, target.emplace_back());
        }
    } else if constexpr (JsonRecord<T>) {
        if (!value.is_object()) Mismatch(value, "an object");
        target.Members([&](std::string_view name, auto& field) {
            try {
                if (const Json* member = FindMember(value, name)) ReadJson(*member, field);
            } catch (const JsonMismatch& error) {
                throw JsonMismatch(std::string(name) + ": " + error.what());
            }
        });
    } else {
        if (!value.is_object()) Mismatch(value, "an object");
        target.clear();
        for (const auto& entry : value.items()) {
            typename T::key_type key{};
            ReadJson(Json(entry.key()), key);
            ReadJson(entry.value(), target[key]);
        }
    }
}

// The inverse of ReadJson; an empty optional is null.
template <class T>
Json WriteJson(const T& source) {
    using namespace json_detail;
    if constexpr (kIs<T, std::optional>) {
        return source ? WriteJson(*source) : Json();
    } else if constexpr (kIs<T, std::vector>) {
        Json array = Json::array();
        for (const auto& element : source) array.push_back(WriteJson(element));
        return array;
    } else if constexpr (JsonRecord<T>) {
        Json object = Json::object();
        // Members() serves reading too, so it is not const; this visitor changes nothing.
        const_cast<T&>(source).Members(
            [&](std::string_view name, const auto& field) { object[std::string(name)] = WriteJson(field); });
        return object;
    } else if constexpr (requires { typename T::mapped_type; }) {
        Json object = Json::object();
        for (const auto& [key, value] : source) object[ScalarText(Json(key))] = WriteJson(value);
        return object;
    } else {
        return Json(source);
    }
}

// The whole of `text` as a T, or nothing.
template <class T>
std::optional<T> ParseJsonAs(std::string_view text) {
    const auto value = ParseJson(text);
    if (!value || value->is_null()) return std::nullopt;
    try {
        T result{};
        ReadJson(*value, result);
        return result;
    } catch (const JsonMismatch&) {
        return std::nullopt;
    }
}

}  // namespace brisko

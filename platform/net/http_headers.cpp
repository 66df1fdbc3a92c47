/*
 * Keeps fields in a list that is searched from the front, so of a repeated name Set and Find touch
 * the first field, while Values gathers the items of them all.
 */
#include "platform/net/http_headers.h"

#include <algorithm>
#include <ranges>

#include "platform/base/text.h"

namespace brisko {
namespace {

// The predicate holds a view, so the name must outlive it.
auto Named(std::string_view name) {
    return [name](const HttpHeaders::Field& field) { return EqualsIgnoreCase(field.first, name); };
}

// Taking an unsigned char keeps bytes from 0x80 up from turning negative and counting as control
// characters.
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7f; }
bool BreaksName(unsigned char c) { return c <= ' ' || c >= 0x7f || c == ':'; }

}  // namespace

void HttpHeaders::Add(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
}

void HttpHeaders::Set(std::string name, std::string value) {
    const auto field = std::ranges::find_if(fields_, Named(name));
    if (field == fields_.end()) return Add(std::move(name), std::move(value));
    field->second = std::move(value);
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    const auto field = std::ranges::find_if(fields_, Named(name));
    if (field == fields_.end()) return std::nullopt;
    return field->second;
}

std::vector<std::string> HttpHeaders::Values(std::string_view name) const {
    std::vector<std::string> values;
    // Two fields "a, b" and "c" give a, b and c.
    for (const Field& field : fields_ | std::views::filter(Named(name))) {
        for (const std::string& item : Split(field.second, ',')) values.emplace_back(Trim(item));
    }
    return values;
}

bool HttpHeaders::IsWellFormed() const {
    return std::ranges::none_of(fields_, [](const Field& field) {
        // An empty value passes, an empty name doesn't; a tab in a value fails too.
        return field.first.empty() || std::ranges::any_of(field.first, BreaksName) ||
               std::ranges::any_of(field.second, IsControl);
    });
}

}  // namespace brisko

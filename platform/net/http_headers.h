// The header fields of an HTTP message, in order. Names are compared without case.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brisko {

class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Field> fields) : fields_(fields) {}

    void Add(std::string name, std::string value);
    // Replaces the value of the first field of that name, or adds one.
    void Set(std::string name, std::string value);

    bool Has(std::string_view name) const { return Find(name).has_value(); }
    // The first field of that name.
    std::optional<std::string> Find(std::string_view name) const;
    // The items of a list-valued header. A repeated field and one with commas mean the same in HTTP.
    std::vector<std::string> Values(std::string_view name) const;

    // False if a name is no token or a value holds a control character, which could forge a field.
    bool IsWellFormed() const;

    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

private:
    std::vector<Field> fields_;
};

}  // namespace brisko

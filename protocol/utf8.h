// Making outside text fit for a string field.
#pragma once

#include <string>
#include <string_view>

namespace brisko {

bool IsValidUtf8(std::string_view text);

// Puts U+FFFD in the place of each byte that belongs to no well-formed sequence.
std::string CleanUtf8(std::string_view text);

}  // namespace brisko

// UTF-8 text as characters, for when ASCII rules (platform/base/text.h) are not enough.
#pragma once

#include <string>
#include <string_view>

namespace brisko::unicode {

// Bytes that are not UTF-8 read as U+FFFD.
std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view text);
inline std::string ToValidUtf8(std::string_view bytes) { return ToUtf8(ToUtf32(bytes)); }

// Without the white space of any script at both ends.
std::string Trim(std::string_view text);

char32_t ToLower(char32_t character);
char32_t ToUpper(char32_t character);

bool IsWhiteSpace(char32_t character);
// A letter or digit of any script, a combining mark, or a connector such as the underscore.
bool IsWordCharacter(char32_t character);
// The category "Other": controls, format characters, surrogates, private use, unassigned.
bool IsOtherCategory(char32_t character);

}  // namespace brisko::unicode

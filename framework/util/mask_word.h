// A dictionary of sensitive words, matched in any letter case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brisko::MaskWord {

void SetWord(std::string_view word);
void SetWords(const std::vector<std::string>& words);

// True when the text holds none of the words.
bool Check(std::string_view text);
// Each character of each word replaced by `mask`; the longest word wins at any position.
std::string Format(std::string_view text, char32_t mask = U'*');

}  // namespace brisko::MaskWord

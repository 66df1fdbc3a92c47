#include "framework/util/mask_word.h"

#include <unordered_map>

#include "platform/engine/engine.h"
#include "platform/text/unicode.h"

namespace brisko::MaskWord {
namespace {

// Holds every prefix of every word, so that a search stops as soon as no word can follow.
struct Dictionary {
    std::unordered_map<std::u32string, bool> isWholeWord;
};

auto& Words() { return Engine::Current().Slot<Dictionary>().isWholeWord; }

size_t LongestWordAt(std::u32string_view text, size_t start) {
    const auto& words = Words();
    size_t longest = 0;
    std::u32string prefix;
    for (const char32_t character : text.substr(start)) {
        const auto entry = words.find(prefix += unicode::ToLower(character));
        if (entry == words.end()) break;
        if (entry->second) longest = prefix.size();
    }
    return longest;
}

}  // namespace

void SetWord(std::string_view word) {
    std::u32string lower = unicode::ToUtf32(word);
    for (char32_t& character : lower) character = unicode::ToLower(character);
    for (size_t length = 1; length < lower.size(); ++length)
        Words().try_emplace(lower.substr(0, length), false);
    Words()[lower] = true;
}

void SetWords(const std::vector<std::string>& words) {
    for (const std::string& word : words) SetWord(word);
}

bool Check(std::string_view text) {
    const std::u32string characters = unicode::ToUtf32(text);
    for (size_t start = 0; start < characters.size(); ++start) {
        if (LongestWordAt(characters, start) > 0) return false;
    }
    return true;
}

std::string Format(std::string_view text, char32_t mask) {
    std::u32string characters = unicode::ToUtf32(text);
    for (size_t start = 0; start < characters.size();) {
        const size_t length = LongestWordAt(characters, start);
        characters.replace(start, length, length, mask);
        start += std::max<size_t>(length, 1);
    }
    return unicode::ToUtf8(characters);
}

}  // namespace brisko::MaskWord

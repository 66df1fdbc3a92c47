// The languages that a device can be set to.
#pragma once

#include <string_view>

namespace brisko {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown
};

// From a tag such as "pt-BR" or "zh-TW".
SystemLanguage LanguageOfTag(std::string_view tag);
// The member's name, and the language's two-letter ISO 639 code (empty when unknown).
std::string_view NameOf(SystemLanguage language);
std::string_view IsoCodeOf(SystemLanguage language);

}  // namespace brisko

/*
 * Maps language tags to SystemLanguage members, and members to their names and ISO codes. One
 * constant table serves both directions: a member's number is its index there, and a search by
 * code turns the index found back into a member. Tags whose code is missing from the table, or
 * that need more than the code to decide, are settled before the search.
 */
#include "platform/system/system_language.h"

#include <algorithm>

namespace brisko {
namespace {

struct Entry {
    std::string_view name;
    std::string_view isoCode;
};

// Must stay in the order of the enum, since the index is the member: English is 10 in both. Where
// a code occurs more than once the first entry wins a search, so "zh" finds Chinese and never the
// two entries near the end.
constexpr Entry kLanguages[] = {{"Afrikaans", "af"},
                                {"Arabic", "ar"},
                                {"Basque", "eu"},
                                {"Belarusian", "be"},
                                {"Bulgarian", "bg"},
                                {"Catalan", "ca"},
                                {"Chinese", "zh"},
                                {"Czech", "cs"},
                                {"Danish", "da"},
                                {"Dutch", "nl"},
                                {"English", "en"},
                                {"Estonian", "et"},
                                {"Faroese", "fo"},
                                {"Finnish", "fi"},
                                {"French", "fr"},
                                {"German", "de"},
                                {"Greek", "el"},
                                {"Hebrew", "he"},
                                {"Hungarian", "hu"},
                                {"Icelandic", "is"},
                                {"Indonesian", "id"},
                                {"Italian", "it"},
                                {"Japanese", "ja"},
                                {"Korean", "ko"},
                                {"Latvian", "lv"},
                                {"Lithuanian", "lt"},
                                {"Norwegian", "no"},
                                {"Polish", "pl"},
                                {"Portuguese", "pt"},
                                {"Romanian", "ro"},
                                {"Russian", "ru"},
                                {"SerboCroatian", "hr"},
                                {"Slovak", "sk"},
                                {"Slovenian", "sl"},
                                {"Spanish", "es"},
                                {"Swedish", "sv"},
                                {"Thai", "th"},
                                {"Turkish", "tr"},
                                {"Ukrainian", "uk"},
                                {"Vietnamese", "vi"},
                                {"ChineseSimplified", "zh"},
                                {"ChineseTraditional", "zh"},
                                {"Unknown", ""}};
// Catches a member added on one side only, but not two entries that have changed places.
static_assert(std::size(kLanguages) == static_cast<size_t>(SystemLanguage::Unknown) + 1);

const Entry& EntryOf(SystemLanguage language) {
    // A value outside the enum, even a negative one, which becomes a huge size_t, lands on the
    // last entry, Unknown. That entry must therefore stay last.
    return kLanguages[std::min(static_cast<size_t>(language), std::size(kLanguages) - 1)];
}

}  // namespace

SystemLanguage LanguageOfTag(std::string_view tag) {
    // Without a hyphen find gives npos and the code is the whole tag; "pt-BR" gives "pt".
    const std::string_view code = tag.substr(0, tag.find('-'));
    // Bokmål and Nynorsk have codes of their own, while the table lists Norwegian only as "no".
    if (code == "nb" || code == "nn") return SystemLanguage::Norwegian;
    // The table holds only "hr" for this member, so Serbian and Bosnian have to be sent to it
    // here.
    if (code == "sr" || code == "bs") return SystemLanguage::SerboCroatian;
    // A bare "zh" says nothing about the script and falls through to the plain Chinese entry.
    if (code == "zh" && tag != code) {
        const bool traditional = tag.ends_with("TW") || tag.ends_with("HK") || tag.ends_with("MO");
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    // Compares case-sensitively. An empty code matches the last entry and so gives Unknown, just
    // as a failed search does.
    const Entry* found = std::ranges::find(kLanguages, code, &Entry::isoCode);
    return found == std::end(kLanguages) ? SystemLanguage::Unknown
                                         : static_cast<SystemLanguage>(found - kLanguages);
}

std::string_view NameOf(SystemLanguage language) { return EntryOf(language).name; }

std::string_view IsoCodeOf(SystemLanguage language) { return EntryOf(language).isoCode; }

}  // namespace brisko

// The current locale, the lookup of texts by key, and each locale's font.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "framework/core/singleton.h"
#include "platform/base/signal.h"
#include "platform/system/system_language.h"
#include "platform/ui/graphic.h"

namespace brisko {

struct Language {
    std::string_view key;  // our own codes: "jp", "kr", "zh" and "zht" are not ISO's
    std::string_view displayName;
    bool isEnabled = false;
};

// There is no table of texts: a key is its own text, behind an optional marker "&key" and one separator.
class LocalizationManager : public Singleton<LocalizationManager> {
public:
    // The codes of the supported locales, in the order in which a menu offers them.
    static constexpr std::string_view supportedLocale[] = {"en", "fr", "de", "pt", "jp", "kr", "zh", "zht",
                                                           "es", "it", "id", "nl", "ru", "vi", "tr", "th"};
    // The same locales with their names, in that order.
    static std::span<const Language> Languages();

    static std::string GetLocalizedString(std::string_view key, std::string_view givenLocale = {});
    // Fills the "%s" of a marked key; one without a marker or outer blanks comes back as it is.
    // Throws fmt::format_error for too few values or a stray brace.
    static std::string GetLocalizedStringWithFormats(std::string_view key, const auto&... values) {
        return Format(key, fmt::make_format_args(values...));
    }
    static std::string GetLocalizedStringWithFormat(std::string_view key, const auto& content) {
        return GetLocalizedStringWithFormats(key, content);
    }
    // "%s of %S" becomes "{0} of {1}".
    static std::string StringFormatTransformer(std::string_view origin);
    static std::string ReplaceFirst(std::string text, std::string_view search, std::string_view replace);

    // Takes the stored locale, or else the device's, which it then stores.
    void MatchLanguage();
    // The supported locale nearest to the device's language.
    static std::string GetSystemLanguage();
    static std::string GetSystemLanguage(SystemLanguage language);
    // `code` when it is supported, else "en".
    static std::string GetLocal(std::string_view code);

    // Whether the locale changed; an unsupported one is refused.
    bool SetCurrentLocale(std::string_view locale);
    const std::string& GetCurrentLocale() const { return currentLocale_; }

    // From Export/Fonts/De/"LocaleFont_De SDF.json", which holds {"family": "..."}.
    std::optional<std::string> GetLocaleFont();
    // From "LocaleFont_De SDF <suffix>.json" beside it, which holds {"color": "#RRGGBB"}.
    std::optional<Material> GetLocaleMaterial(std::string_view suffix);

    void ForceShowKey() { isForceShowKey_ = true; }
    bool IsForceShowKey() const { return isForceShowKey_; }

    // For whoever changes the locale to raise; SetCurrentLocale does not.
    Signal<> onLocalization;

private:
    static std::string Format(std::string_view key, fmt::format_args values);
    std::string FontName() const;
    const std::optional<std::string>& FontSetting(const std::string& name, std::string_view member);

    std::string currentLocale_ = "en";
    // By resource name; a resource that was not found is remembered too.
    std::map<std::string, std::optional<std::string>> fontSettings_;
    bool isForceShowKey_ = false;
};

}  // namespace brisko

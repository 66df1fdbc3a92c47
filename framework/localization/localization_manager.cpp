/*
 * Holds the current locale and derives from it the fonts and colours to show, while texts come
 * straight from their keys. Font settings are read from small JSON resources and remembered by
 * name. MatchLanguage picks the locale from the common storage or the device, and SetCurrentLocale
 * admits supported codes only.
 */
#include "framework/localization/localization_manager.h"

#include "framework/ports.h"
#include "framework/util/common_utils.h"
#include "framework/util/string_extensions.h"
#include "platform/base/json.h"
#include "platform/engine/resources.h"
#include "platform/system/machine.h"
#include "platform/text/unicode.h"

namespace brisko {
namespace {

constexpr std::string_view kMarker = "&key";

constexpr Language kLanguages[] = {
    {"en", "English"}, {"fr", "Français"},   {"de", "Deutsch"},          {"pt", "Português"},
    {"jp", "日本語"},  {"kr", "한국어"},     {"zh", "简体中文"},         {"zht", "繁體中文"},
    {"es", "Español"}, {"it", "Italiano"},   {"id", "Bahasa Indonesia"}, {"nl", "Nederlands"},
    {"ru", "Русский"}, {"vi", "Tiếng Việt"}, {"tr", "Türkçe"},           {"th", "ภาษาไทย"},
};
// Stops the build when the two lists differ in codes or order, so a new language has to go into
// both at the same place.
static_assert(std::ranges::equal(kLanguages, LocalizationManager::supportedLocale, {}, &Language::key));

bool IsSupported(std::string_view code) { return std::ranges::count(kLanguages, code, &Language::key) > 0; }

}  // namespace

std::span<const Language> LocalizationManager::Languages() { return kLanguages; }

std::string LocalizationManager::GetLocalizedString(std::string_view key, std::string_view /*givenLocale*/) {
    const std::string trimmed = unicode::Trim(key);
    if (!trimmed.starts_with(kMarker)) return trimmed;
    // Counted in code points, so a separator of several bytes still goes as one. "&key.Play" loses
    // five and gives "Play"; a bare "&key" gives the empty text.
    return unicode::ToUtf8(unicode::ToUtf32(trimmed).erase(0, kMarker.size() + 1));
}

std::string LocalizationManager::Format(std::string_view key, fmt::format_args values) {
    const std::string origin = GetLocalizedString(key);
    // An unchanged key is returned without formatting, so its braces and "%s" survive. "Hi %s"
    // stays as it is, but " Hi %s" was trimmed, differs from its key and is filled.
    return origin == key ? origin : fmt::vformat(StringFormatTransformer(origin), values);
}

std::string LocalizationManager::StringFormatTransformer(std::string_view origin) {
    std::string text(origin);
    // The other spellings, with a capital S or a full-width percent sign, become "%s" first, so
    // that the loop below numbers all of them in one run from left to right.
    for (const char* variant : {"%S", "％S", "％s"}) text = ReplaceAll(text, variant, "%s");
    for (int index = 0; text.find("%s") != text.npos; ++index) {
        // The outer doubled braces are escapes, so index 0 gives "{0}". Each pass takes one "%s"
        // away and adds none, which ends the loop.
        text = ReplaceFirst(std::move(text), "%s", fmt::format("{{{}}}", index));
    }
    return text;
}

std::string LocalizationManager::ReplaceFirst(std::string text, std::string_view search,
                                              std::string_view replace) {
    if (const size_t at = text.find(search); at != text.npos) text.replace(at, search.size(), replace);
    return text;
}

void LocalizationManager::MatchLanguage() {
    ICommonStorage* storage = ICommonStorage::IfReady();
    std::string locale = storage ? storage->Locale() : "";
    // Without a ready storage the locale is empty and fails this test, so the device's language is
    // used but not stored.
    if (!IsSupported(locale)) {
        locale = GetSystemLanguage();
        if (storage) {
            storage->SetLocale(locale);
            storage->SetOrigLocale(locale);
        }
    }
    SetCurrentLocale(locale);
}

std::string LocalizationManager::GetSystemLanguage() {
    return GetLocal(GetSystemLanguage(LanguageOfTag(machine::LanguageTag())));
}

std::string LocalizationManager::GetSystemLanguage(SystemLanguage language) {
    // These come before the ISO lookup because "ja" and "ko" are not in our list, and GetLocal
    // would turn them into "en".
    if (language == SystemLanguage::Japanese) return "jp";
    if (language == SystemLanguage::Korean) return "kr";
    if (language == SystemLanguage::ChineseTraditional) return "zht";
    const std::string_view code = IsoCodeOf(language);
    return std::string(code.empty() ? "en" : code);
}

std::string LocalizationManager::GetLocal(std::string_view code) {
    return std::string(IsSupported(code) ? code : "en");
}

bool LocalizationManager::SetCurrentLocale(std::string_view locale) {
    // Refusing the current locale as well lets a caller raise onLocalization only after a real
    // change.
    if (locale == currentLocale_ || !IsSupported(locale)) return false;
    currentLocale_ = locale;
    return true;
}

std::optional<std::string> LocalizationManager::GetLocaleFont() { return FontSetting(FontName(), "family"); }

std::optional<Material> LocalizationManager::GetLocaleMaterial(std::string_view suffix) {
    const std::string name = fmt::format("{} {}", FontName(), suffix);
    const auto& color = FontSetting(name, "color");
    if (!color) return std::nullopt;
    return Material{.name = name, .color = StringExtensions::ToColor(*color)};
}

std::string LocalizationManager::FontName() const {
    return fmt::format("LocaleFont_{0} SDF", CommonUtils::FirstCharToUpper(currentLocale_));
}

const std::optional<std::string>& LocalizationManager::FontSetting(const std::string& name,
                                                                   std::string_view member) {
    // The entry does not record the member, so a name must always be read with the same one:
    // "family" for the plain font name, "color" for a name with a suffix. Names contain the
    // locale, so a change of locale needs no clearing. Nothing is erased and a map does not move
    // its elements, so the returned reference stays valid.
    const auto [entry, isNew] = fontSettings_.try_emplace(name);
    if (isNew) {
        const std::string path =
            fmt::format("Export/Fonts/{0}/{1}.json", CommonUtils::FirstCharToUpper(currentLocale_), name);
        // A missing resource, broken JSON and a member that is not a string all leave the entry
        // empty.
        const Json resource = ParseJson(Resources::Read(path).value_or("")).value_or(Json());
        if (const Json* value = FindMember(resource, member); value && value->is_string())
            entry->second = value->get<std::string>();
    }
    return entry->second;
}

}  // namespace brisko

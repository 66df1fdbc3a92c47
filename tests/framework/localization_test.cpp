/*
 * Checks how texts are looked up, how a locale is chosen and how a label takes on both text and
 * font. A key carries its own text after a "&key" prefix, so the plain string tests need no
 * engine. The manager matches the stored locale against the supported list and falls back to the
 * system language. LocalizedText then reads the current locale when its label is switched on,
 * which is why the label test turns it off and on.
 */
#include "framework/localization/localization_manager.h"
#include "framework/localization/localized_text.h"
#include "platform/ui/views.h"
#include "tests/support/memory_common_storage.h"
#include "tests/support/window_test.h"

namespace brisko {
namespace {

using Localization = LocalizationManager;
using LocalizationTest = WindowTest;

TEST(LocalizedStrings, AKeyIsItsOwnText) {
    // The text follows the first separator, a dot or a full-width colon, and is trimmed, even of
    // the ideographic space U+3000. A key without a separator has no text, while a string without
    // "&" is returned as it is.
    for (const auto& [key, text] : {std::pair{" &key.Play now\u3000", "Play now"},
                                    {"Play", "Play"},
                                    {"   ", ""},
                                    {"&key", ""},
                                    {"&key：é", "é"}}) {
        EXPECT_EQ(Localization::GetLocalizedString(key), text);
    }
    // The full-width percent sign and the capital S are accepted as a placeholder too.
    EXPECT_EQ(Localization::GetLocalizedStringWithFormats("&key.%s of ％S", 5, "six"), "5 of six");
    // Without the "&key" prefix the arguments are ignored and "%s" stays. With it, too few
    // arguments throw, as the next line shows.
    EXPECT_EQ(Localization::GetLocalizedStringWithFormat("Win %s coins", 5), "Win %s coins");
    EXPECT_THROW(Localization::GetLocalizedStringWithFormat("&key.%s of %s", 5), fmt::format_error);
}

TEST(LocalizedStrings, DeviceLanguagesMapToSupportedLocales) {
    // Numbers without a locale of their own, even 99 and -1, end at "en" instead of failing.
    for (const auto& [value, locale] : {std::pair{41, "zht"},
                                        {40, "zh"},
                                        {22, "jp"},
                                        {23, "kr"},
                                        {15, "de"},
                                        {0, "en"},
                                        {42, "en"},
                                        {99, "en"},
                                        {-1, "en"}}) {
        EXPECT_EQ(Localization::GetLocal(Localization::GetSystemLanguage(SystemLanguage(value))), locale)
            << value;
    }
}

TEST(LocalizedStrings, TheLocalesAreListedInTheSupportedOrderWithTheirOwnNames) {
    std::vector<std::string_view> codes;
    for (const Language& language : Localization::Languages()) codes.push_back(language.key);
    // The codes are the program's own, such as "jp" and "kr", where ISO 639 has "ja" and "ko".
    // Languages() and supportedLocale must change together, as both are compared with this order.
    EXPECT_THAT(codes, testing::ElementsAre("en", "fr", "de", "pt", "jp", "kr", "zh", "zht", "es", "it", "id",
                                            "nl", "ru", "vi", "tr", "th"));
    EXPECT_THAT(Localization::supportedLocale, testing::ElementsAreArray(codes));
    EXPECT_EQ(Localization::Languages()[4].displayName, "日本語");
    EXPECT_EQ(Localization::Languages()[15].displayName, "ภาษาไทย");
}

TEST_F(LocalizationTest, ASupportedStoredLocaleWinsAndAnyOtherIsReplaced) {
    auto& storage = MemoryCommonStorage::Plug();
    auto& localization = Localization::Instance();
    storage.locale = "de";
    localization.MatchLanguage();
    EXPECT_EQ(localization.GetCurrentLocale(), "de");
    EXPECT_EQ(storage.origLocale, "");
    // False means nothing changed: "de" is already current, and "ja" is not a supported code.
    EXPECT_FALSE(localization.SetCurrentLocale("de") || localization.SetCurrentLocale("ja"));

    storage.locale = "ja";
    localization.MatchLanguage();
    // The replacement is written back to the storage, into both of its fields, and is not just
    // used for this run.
    EXPECT_THAT((std::array{storage.locale, storage.origLocale, localization.GetCurrentLocale()}),
                testing::Each(Localization::GetSystemLanguage()));
}

TEST_F(LocalizationTest, ALabelLocalizesItselfOncePerLocale) {
    AddView("Greeting",
            R"(Label { property string term: "&key.Hello"; property string materialSuffix: "Warm" })");
    AddResource("Export/Fonts/Zht/LocaleFont_Zht SDF.json", R"({"family": "Serif"})");
    AddResource("Export/Fonts/Zht/LocaleFont_Zht SDF Warm.json", R"({"color": "#FF8500"})");
    const Label label = Views::Instantiate("Greeting");
    // Adding the component localizes the label at once, from the term property given in the view.
    auto& text = label.AddComponent<LocalizedText>();
    // Switching the label on is the moment when the component decides whether to localize again.
    const auto shownAgain = [&] {
        label.SetActive(false);
        label.SetActive(true);
        return label.Text();
    };
    EXPECT_EQ(label.Text(), "Hello");
    text.SetText("Changed");
    // The locale has not changed since the label was localized, so the text set by hand survives.
    EXPECT_EQ(shownAgain(), "Changed");
    text.LocalizeMaterial();
    EXPECT_TRUE(Logged("  ######  Warm"));

    Localization::Instance().SetCurrentLocale("zht");
    // A new locale makes the label start again from its term, which overwrites "Changed".
    EXPECT_EQ(shownAgain(), "Hello");
    text.LocalizeMaterial();
    // The colour comes from the file whose name ends in the label's suffix "Warm", the font family
    // from the one without it.
    EXPECT_EQ(label.GetColor().Rgb(), 0xFF8500u);
    EXPECT_EQ(label.FontFamily(), "Serif");
}

TEST_F(LocalizationTest, WithoutALabelTheTextIsOnlyKept) {
    auto& text = Node::Create("Bare").AddComponent<LocalizedText>();
    text.SetText("Kept");
    EXPECT_EQ(text.CachedText(), "Kept");
    // GetText asks the label, so without one it is empty, although CachedText still holds the
    // value.
    EXPECT_EQ(text.GetText(), "");
    EXPECT_TRUE(Logged("Bare has no label to show \"Kept\""));
}

}  // namespace
}  // namespace brisko

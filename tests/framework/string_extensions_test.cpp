/*
 * Pins down how texts turn into numbers and colours and how sizes and scrambled texts are written.
 * Two sets of helpers with nearly the same name, StringExtension and StringExtensions, follow
 * different rules, so a call cannot simply be moved from one to the other. Unreadable numbers give
 * 0, and colours either throw or fall back to white.
 */
#include "framework/util/string_extensions.h"

#include "tests/support/engine_test.h"

namespace brisko {
namespace {

using StringExtensionsTest = EngineTest;

TEST_F(StringExtensionsTest, NumbersParseInTheirStyleOrGiveZero) {
    using namespace StringExtension;
    // Grouping commas, a trailing minus and a fraction of zeros are accepted. 2147483648 is one
    // more than an int can hold and gives 0 instead of wrapping.
    for (const auto& [text, value] : {std::pair{" 1,234 ", 1234},
                                      {"12.00", 12},
                                      {"5-", -5},
                                      {"12.5", 0},
                                      {",1", 0},
                                      {"1e3", 0},
                                      {"2147483648", 0},
                                      {"", 0}}) {
        EXPECT_EQ(ToInt(text), value) << text;
    }
    // Each term is 0: 300 exceeds a byte, -1 is negative, and ToInt32 refuses the comma that ToInt
    // allows.
    EXPECT_EQ(ToByte("300") + ToUInt("-1") + StringExtensions::ToInt32("1,234"), 0u);
    EXPECT_EQ(ToULong("18,446,744,073,709,551,615"), UINT64_MAX);
    // Parentheses mean a negative amount: 1,000.5 times 10 is 10005, so the result is -10005.
    EXPECT_EQ(ToDouble("(¤1,000.5e1)"), -10005);
    EXPECT_EQ(ToFloat("1,000.5"), 0);
    EXPECT_EQ(StringExtensions::ToFloat("1,000.5"), 1000.5);
    EXPECT_TRUE(ToBool(" TRUE "));
}

TEST_F(StringExtensionsTest, ColoursParse) {
    EXPECT_EQ(StringExtension::HexToColor("FF8000"), Color::FromRgb(0xFF8000));
    EXPECT_EQ(StringExtension::HexToColor("FF800080"), Color::FromBytes(255, 128, 0, 128));
    // HexToColor takes 6 or 8 digits without "#"; ToColor below takes names and "#" forms,
    // doubling short digits so that #F80 becomes FF8800.
    for (const char* text : {"#FF8000", "FF80"})
        EXPECT_THROW(StringExtension::HexToColor(text), std::invalid_argument);
    for (const auto& [text, rgb] : {std::pair{" Teal ", 0x008080u},
                                    {"#F80", 0xFF8800u},
                                    {"#102030", 0x102030u},
                                    {"#12", 0xFFFFFFu},
                                    {"", 0xFFFFFFu}}) {
        EXPECT_EQ(StringExtensions::ToColor(text), Color::FromRgb(rgb)) << text;
    }
}

TEST_F(StringExtensionsTest, SizesAndScrambledTexts) {
    // Kilobytes are cut, not rounded: 1048575 / 1024 is just under 1024 and shows as 1023KB.
    for (const auto& [size, text] :
         {std::pair{1023, "1023B"}, {1024, "1KB"}, {1048575, "1023KB"}, {1572864, "1.50MB"}}) {
        EXPECT_EQ(StringExtensions::ToByteLengthString(size), text);
    }
    Set("ScrambleKey", 0x20);
    // U+0080 is the bytes C2 80, which become E2 A0. That is not valid UTF-8, so each byte is
    // shown as U+FFFD.
    EXPECT_EQ(StringExtensions::ToEncrypt("ab\u0080!"), "AB\ufffd\ufffd\x01");
}

}  // namespace
}  // namespace brisko

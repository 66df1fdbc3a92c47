#include "framework/util/string_extensions.h"

#include <optional>

#include <fmt/format.h>

#include "framework/files/file_utility.h"
#include "platform/base/text.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/encoding.h"
#include "platform/text/unicode.h"

namespace brisko {
namespace {

template <class Number>
Number ParsePlain(std::string_view text) {
    return ParseNumber<Number>(text).value_or(0);
}

// Separators count only after the first digit and before the fraction.
std::string WithoutGroupSeparators(std::string_view text) {
    const size_t first = std::min(text.find_first_of("0123456789.eE"), text.size());
    const size_t end = std::min(text.find_first_of(".eE"), text.size());
    return std::string(text.substr(0, first)) + ReplaceAll(text.substr(first, end - first), ",", "") +
           std::string(text.substr(end));
}

// "5-" is an accountant's -5.
std::string WithLeadingSign(std::string_view text) {
    text = Trim(text);
    if (!text.ends_with('-') && !text.ends_with('+')) return std::string(text);
    return text.back() + std::string(text.substr(0, text.size() - 1));
}

template <class Integer>
Integer ParseLenient(std::string_view text) {
    const std::string number = WithoutGroupSeparators(WithLeadingSign(text));
    const size_t point = number.find('.');
    if (point != number.npos && number.find_first_not_of('0', point + 1) != number.npos) return 0;
    return ParsePlain<Integer>(number.substr(0, point));
}

template <class Real>
Real ParseAnyStyle(std::string_view text) {
    std::string number = WithLeadingSign(ReplaceAll(text, "¤", ""));
    if (number.starts_with('(') && number.ends_with(')')) number = '-' + number.substr(1, number.size() - 2);
    return ParsePlain<Real>(WithoutGroupSeparators(number));
}

std::optional<Color> ParseHexColor(std::string_view digits) {
    const auto bytes = crypto::HexDecode(digits);
    if (!bytes || (bytes->size() != 3 && bytes->size() != 4)) return std::nullopt;
    const auto channel = [&](size_t at) {
        return at < bytes->size() ? static_cast<uint8_t>((*bytes)[at]) / 255.0f : 1.0f;
    };
    return Color{channel(0), channel(1), channel(2), channel(3)};
}

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"aqua", "#0ff"},      {"black", "#000"},       {"blue", "#00f"},         {"brown", "#a52a2a"},
    {"cyan", "#0ff"},      {"darkblue", "#00008b"}, {"fuchsia", "#f0f"},      {"gray", "#808080"},
    {"green", "#008000"},  {"grey", "#808080"},     {"lightblue", "#add8e6"}, {"lime", "#0f0"},
    {"magenta", "#f0f"},   {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
    {"orange", "#ffa500"}, {"purple", "#800080"},   {"red", "#f00"},          {"silver", "#c0c0c0"},
    {"teal", "#008080"},   {"white", "#fff"},       {"yellow", "#ff0"},
};

}  // namespace

namespace StringExtension {

bool IsEmptyString(std::string_view text) { return text.empty() || text == "none"; }
bool ToBool(std::string_view text) { return EqualsIgnoreCase(Trim(text), "true"); }

uint8_t ToByte(std::string_view text) { return ParsePlain<uint8_t>(text); }
int8_t ToSbyte(std::string_view text) { return ParseLenient<int8_t>(text); }
int16_t ToShort(std::string_view text) { return ParseLenient<int16_t>(text); }
uint16_t ToUShort(std::string_view text) { return ParseLenient<uint16_t>(text); }
int32_t ToInt(std::string_view text) { return ParseLenient<int32_t>(text); }
uint32_t ToUInt(std::string_view text) { return ParseLenient<uint32_t>(text); }
int64_t ToLong(std::string_view text) { return ParseLenient<int64_t>(text); }
uint64_t ToULong(std::string_view text) { return ParseLenient<uint64_t>(text); }

float ToFloat(std::string_view text) { return ParsePlain<float>(text); }
double ToDouble(std::string_view text) { return ParseAnyStyle<double>(text); }
long double ToDecimal(std::string_view text) { return ParseAnyStyle<long double>(text); }

Color HexToColor(std::string_view hex) {
    const auto color = ParseHexColor(hex.substr(0, hex.size() >= 8 ? 8 : 6));
    if (!color) throw std::invalid_argument(fmt::format("\"{}\" is not a hexadecimal colour", hex));
    return *color;
}

}  // namespace StringExtension

namespace StringExtensions {

int32_t ToInt32(std::string_view text) { return ParsePlain<int32_t>(text); }
int64_t ToInt64(std::string_view text) { return ParsePlain<int64_t>(text); }
float ToFloat(std::string_view text) { return ParsePlain<float>(WithoutGroupSeparators(text)); }
double ToDouble(std::string_view text) { return ParsePlain<double>(WithoutGroupSeparators(text)); }

Color ToColor(std::string_view text) {
    constexpr Color kWhite{1, 1, 1, 1};
    std::string code = ToLower(Trim(text));
    for (const auto& [name, named] : kColorNames) {
        if (code == name) code = named;
    }
    if (!code.starts_with('#')) return kWhite;

    const size_t repeats = code.size() <= 5 ? 2 : 1;
    std::string digits;
    for (const char digit : code.substr(1)) digits.append(repeats, digit);
    return ParseHexColor(digits).value_or(kWhite);
}

std::string ToByteLengthString(int64_t size) {
    if (size < 1024) return fmt::format("{}B", size);
    if (size < 1024 * 1024) return fmt::format("{}KB", size / 1024);
    return fmt::format("{:.2f}MB", static_cast<float>(size) / 1024 / 1024);
}

std::string ToEncrypt(std::string_view text) {
    std::string bytes(text);
    FileUtility::Scramble(bytes);
    return unicode::ToValidUtf8(bytes);
}

std::string GetMD5(std::string_view text) { return crypto::Md5Hex(text); }

}  // namespace StringExtensions
}  // namespace brisko

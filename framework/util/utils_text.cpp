#include <charconv>
#include <cmath>

#include "framework/util/utils.h"
#include "platform/base/json.h"
#include "platform/base/text.h"
#include "platform/crypto/digest.h"
#include "platform/text/regex.h"
#include "platform/text/unicode.h"

namespace brisko::Utils {
namespace {

// The support desk's tools subtract the same number.
constexpr uint64_t kPlayerIdOffset = 11715540;

std::string WithGroupSeparators(std::string number) {
    const size_t firstDigit = number.find_first_of("0123456789");
    if (firstDigit == number.npos) return number;
    for (size_t end = std::min(number.find('.'), number.size()); end > firstDigit + 3;)
        number.insert(end -= 3, 1, ',');
    return number;
}

// Halves go away from zero, as players expect; fmt alone would send them to the even neighbour.
std::string Fixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
}

std::string Without(std::string_view text, bool (*unwanted)(char32_t)) {
    std::u32string characters = unicode::ToUtf32(text);
    std::erase_if(characters, unwanted);
    return unicode::ToUtf8(characters);
}

}  // namespace

std::string FormatNumber(double number) { return WithGroupSeparators(Fixed(number, 0)); }

std::string FormatNumber(int64_t number) { return WithGroupSeparators(std::to_string(number)); }

std::string FormatMoney(double amount) {
    return (amount < 0 ? "-$" : "$") + WithGroupSeparators(Fixed(std::abs(amount), 2));
}

std::string FormatSize(double bytes) {
    constexpr double kKilobyte = 1024;
    constexpr double kMegabyte = 1024 * kKilobyte;
    if (bytes <= 0) return "0K";
    return bytes < kMegabyte ? Fixed(std::max(bytes / kKilobyte, 0.1), 1) + 'K'
                             : Fixed(bytes / kMegabyte, 1) + 'M';
}

std::string GetLevelDisplay(int levelId) { return std::to_string(levelId % 100); }

std::string RemoveEmoji(std::string_view text, std::string_view pattern) {
    return Regex(pattern).RemoveAll(text);
}

std::string Validate(std::string_view text) {
    return Without(text, [](char32_t c) { return c > 0xFFFF || unicode::IsOtherCategory(c); });
}

std::string ValidateEx(std::string_view text) {
    return Without(text, [](char32_t c) { return c < U'0' || c > 0x1F5F; });
}

std::string ToAscii(std::string_view text) {
    std::string ascii;
    for (const char16_t unit : unicode::ToUtf16(text)) ascii += unit < 0x80 ? static_cast<char>(unit) : '?';
    return ascii;
}

std::string GetMD5Hash(std::string_view input) { return ToUpper(crypto::Md5Hex(ToAscii(input))); }

std::string ConvertJsonString(std::string_view text) {
    if (Trim(text).empty()) return std::string(text);
    const std::optional<Json> json = ParseJson(text);
    if (!json) throw std::invalid_argument("the text is not JSON");
    return json->is_null() ? std::string(text) : json->dump(4);
}

std::string PlayerIdToString(uint64_t playerId) { return fmt::format("{:x}", playerId + kPlayerIdOffset); }

uint64_t StringToPlayerId(std::string_view text) {
    uint64_t shown = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), shown, 16);
    if (error != std::errc() || end != text.end())
        throw std::invalid_argument("a player id is a hexadecimal number");
    return shown - kPlayerIdOffset;
}

std::map<std::string, std::string> ParseQueryString(std::string_view text) {
    if (const size_t mark = text.find('?'); mark != text.npos) text.remove_prefix(mark + 1);
    std::map<std::string, std::string> values;
    for (const std::string& item : Split(text, '&')) {
        const auto sides = Split(item, '=');
        const auto [entry, isNew] = values.try_emplace(std::string(sides.front()));
        if (!isNew) entry->second += ',';
        if (sides.size() == 2) entry->second += sides.back();
    }
    return values;
}

}  // namespace brisko::Utils

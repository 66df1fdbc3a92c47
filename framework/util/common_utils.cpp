/*
 * Works out days in local time, measures and checks texts, and draws distinct random numbers.
 * IsEmail cuts a text at its separators and leaves all pieces but the last label to IsAddressPart.
 * GenerateRandom collects its numbers in a set and leaves their order to RandomSortList.
 */
#include "framework/util/common_utils.h"

#include <set>

#include "framework/util/random.h"
#include "framework/util/time_util.h"
#include "platform/base/text.h"
#include "platform/text/unicode.h"

namespace brisko::CommonUtils {
namespace {

using namespace std::chrono;

bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiLetterOrDigit(char32_t c) { return IsAsciiLetter(c) || (c >= '0' && c <= '9'); }

// An ASCII letter or digit at both ends, and word characters, "-" or "." between them.
bool IsAddressPart(std::string_view part, size_t minLength) {
    const std::u16string units = unicode::ToUtf16(part);
    // The size test must come first, and minLength be at least 1, because front and back need a
    // unit to read.
    return units.size() >= minLength && IsAsciiLetterOrDigit(units.front()) &&
           IsAsciiLetterOrDigit(units.back()) && std::ranges::all_of(units, [](char16_t c) {
               return c == '-' || c == '.' || unicode::IsWordCharacter(c);
           });
}

}  // namespace

int64_t ConvertUTCTimeToLocalZeroUTCTime(int64_t stamp) {
    // The day is cut in local time and then turned back into UTC. At UTC+2, 23:30 UTC is 01:30 on
    // the next local day, whose midnight is 22:00 UTC.
    return GetTimeStamp(LocalTime(floor<days>(ConvertFromTimestampWithZone(stamp))));
}

int GetGlobalDay() {
    const local_days today = floor<days>(ToLocalTime(Utils::Now()));
    const year thisYear = year_month_day(today).year();
    // The difference is 0 on 1 January, hence the 1. For 1 February 2023 it is 31, which gives
    // 2023032.
    return static_cast<int>(thisYear) * 1000 +
           static_cast<int>((today - local_days(thisYear / January / 1)).count()) + 1;
}

std::string ConvertDateNumber(int number) { return TimeUtil::GetFormatTimeSplit(number); }

std::string FirstCharToUpper(std::string_view text) {
    // Decoded first, so that a first character of several bytes is changed as a whole.
    std::u32string characters = unicode::ToUtf32(text);
    if (!characters.empty()) characters.front() = unicode::ToUpper(characters.front());
    return unicode::ToUtf8(characters);
}

int StringLength(std::string_view text) {
    const std::string ascii = Utils::ToAscii(text);
    // Each question mark is counted once in the size and once more here: "a?b" gives 3 + 1 = 4.
    return static_cast<int>(std::ssize(ascii) + std::ranges::count(ascii, '?'));
}

// Not a regular expression: the usual one backtracks, doubling its time with every letter.
bool IsEmail(std::string_view text) {
    const std::vector<std::string> sides = Split(unicode::Trim(text), '@');
    if (sides.size() != 2 || !IsAddressPart(sides.front(), 1)) return false;

    std::vector<std::string> labels = Split(sides.back(), '.');
    // The last label has its own rule. "ab.cd.ef" leaves "ab" and "cd" to check as parts; "ab"
    // alone leaves none and fails.
    const std::string topLevel = std::move(labels.back());
    labels.pop_back();
    return !labels.empty() &&
           std::ranges::all_of(labels, [](const auto& label) { return IsAddressPart(label, 2); }) &&
           topLevel.size() >= 2 && topLevel.size() <= 9 && std::ranges::all_of(topLevel, IsAsciiLetter);
}

bool IsEmoji(char16_t unit) { return (unit >= 0xD800 && unit <= 0xDFFF) || unit == 0xFFFD; }

std::vector<int> GenerateRandom(int count, int min, int max) {
    // Widened first, since max - min can overflow an int.
    const int64_t values = int64_t{max} - min;
    if (count < 0 || values <= 0 || values < count) {
        throw std::out_of_range(
            fmt::format("Range {} to {} ({} values), or count {} is illegal", min, max, values, count));
    }
    // Floyd's sampling: one draw per number, however large the range.
    std::set<int> chosen;
    for (int top = max - count; top < max; ++top) {
        // When the draw is taken already, `top` goes in, which no earlier round could have chosen.
        // For 3 numbers from 0 up to 5, `top` is 2, 3, 4; draws of 1, 1, 4 give 1, 3, 4.
        if (!chosen.insert(Random::Range(min, top + 1)).second) chosen.insert(top);
    }
    // The set is sorted, so without the shuffle the numbers would come in rising order.
    return RandomSortList(std::vector(chosen.begin(), chosen.end()));
}

}  // namespace brisko::CommonUtils

// Small operations that the whole client shares: times, texts, chance, enciphered preferences.
#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "platform/base/files.h"
#include "platform/system/local_time.h"

namespace brisko {
class Animator;
class Transform;
}  // namespace brisko

namespace brisko::Utils {

// Times. "Now" is the engine's clock, and plain numbers count from 1970-01-01 00:00 UTC.

UtcTime Now();
int64_t GetTimeStamp();  // milliseconds
int64_t GetTimeStamp(UtcTime date);
int64_t GetTimeStamp(LocalTime date);
int64_t GetTimeStampSeconds();  // truncated
int64_t TotalSeconds();         // rounded
int64_t TotalMilliseconds();
double Countdown(UtcTime until);  // seconds
double Countdown(int64_t seconds);
double PastTime(UtcTime since);
UtcTime ParseTime(int64_t seconds);
UtcTime ParseTimeMilliSecond(int64_t milliseconds);
UtcTime ParseTimeFromNow(int64_t seconds);
int GetDayBySeconds(int64_t seconds);  // days are UTC days
int GetDayInterval(int64_t seconds1, int64_t seconds2);
bool IsSameDay(int64_t seconds1, int64_t seconds2);
int64_t GetTomorrowTimestamp();  // seconds
std::string GetDateString();
// A millisecond time stamp at today's local offset; `format` as for FormatTime.
std::string GetTimeStampDateString(int64_t timeStamp, std::string_view format);
// Fills %d, %h, %m and %s (doubled: two digits). The largest unit present carries the whole amount.
std::string GetTimeString(std::string_view format, int seconds);

// Texts.

std::string FormatNumber(double number);  // "1,234,567"
std::string FormatNumber(int64_t number);
inline std::string FormatNumber(int number) { return FormatNumber(int64_t{number}); }
std::string FormatMoney(double amount);  // "$1,234.50"
std::string FormatSize(double bytes);    // "2.0K", "1.0M"
// Fills "{0}", "{1}", ... of a text known only at run time. Throws fmt::format_error.
std::string ConnectString(std::string_view format, const auto&... args) {
    return fmt::format(fmt::runtime(format), args...);
}
std::string GetLevelDisplay(int levelId);
std::string RemoveEmoji(std::string_view text, std::string_view pattern);
// Without control and format characters, and without anything beyond the basic plane.
std::string Validate(std::string_view text);
// Only the characters from "0" to U+1F5F.
std::string ValidateEx(std::string_view text);
// One "?" for each UTF-16 unit that is not ASCII.
std::string ToAscii(std::string_view text);
// Upper-case MD5 of the ASCII form.
std::string GetMD5Hash(std::string_view input);
// The JSON text indented. Throws std::invalid_argument when it is not JSON.
std::string ConvertJsonString(std::string_view text);
// The player id as players and the support desk see it, and back (throws std::invalid_argument).
std::string PlayerIdToString(uint64_t playerId);
uint64_t StringToPlayerId(std::string_view text);
// The values of a repeated name are joined by ",". Nothing is percent-decoded.
std::map<std::string, std::string> ParseQueryString(std::string_view text);

// Chance.

// An index, or an id from (id, weight) pairs. With no weight at all: index 0, or the last id.
int RandomByWeight(std::span<const int> weights);
int RandomByWeight(std::span<const std::pair<int, int>> weightsById);
// The numbers from `begin` to `end` inclusive, shuffled.
std::vector<int> GetRandomList(int begin, int end);

// Services.

// Preferences under the storage cipher. Reading throws when the stored text does not decipher.
void SaveToLocal(const std::string& key, std::string_view data);
std::string ReadFromLocal(const std::string& key, std::string_view defaultData = {});
using brisko::IsDiskFull;
bool IsDiskFull(const std::exception& error);
// The body behind a web or file URL, empty on failure. Blocks, so it suits only local data.
std::string WebLoadText(const std::string& url);
// Answers in a later frame, with nothing where the platform has no advertising identifier.
void GetADIDByPlatformAsync(std::function<void(std::optional<std::string>)> callback);

// Nodes.

// Plays the state from a point between its start (0) and its end (1). Animators have a single layer.
void JumpToAnimation(const Animator& animator, std::string_view stateName, float normalizedTime,
                     int layer = 0);
// Snaps the turn about the y axis to a quarter.
void AmendBuildingRotation(const Transform& node);

// Arrays.

template <class T>
int ArrayFindIndex(const std::vector<T>& array, auto predicate) {
    const auto found = std::ranges::find_if(array, predicate);
    return found == array.end() ? -1 : static_cast<int>(found - array.begin());
}

template <class T>
T ArrayFind(const std::vector<T>& array, auto predicate) {
    const auto found = std::ranges::find_if(array, predicate);
    return found == array.end() ? T{} : *found;
}

template <class T>
std::vector<T> ArrayAdd(std::vector<T> array, std::type_identity_t<T> item) {
    array.push_back(std::move(item));
    return array;
}

template <class T>
std::string ArrayToString(const std::vector<T>& array) {
    return fmt::format("{}", fmt::join(array, ","));
}

template <class T>
std::string ArrayToString(const std::vector<std::optional<T>>& array) {
    std::vector<std::string> texts;
    for (const auto& element : array) texts.push_back(element ? fmt::to_string(*element) : "");
    return ArrayToString(texts);
}

}  // namespace brisko::Utils

// Small operations that many screens share. Those on nodes ignore an empty one.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/util/utils.h"
#include "platform/engine/routine.h"
#include "platform/ui/animator.h"
#include "platform/ui/controls.h"
#include "platform/ui/scroll_view.h"

namespace brisko::CommonUtils {

// Nodes.

// Upright and at scale 1; on the parent's pivot, or in its top left corner.
void AddChild(const Node& parent, const Transform& child);
void AddUIChild(const Node& parent, const Transform& uiChild);
inline void SetVisible(const Node& node, bool visible) { node.SetActive(visible); }
// At the end of the frame, or at once.
void DestroyAllChildren(const Node& root);
void ClearChildNodes(const Node& parent);
// Replaces an animated node by a fresh copy of its template, and gives that.
Node RebuildAnimObj(const Node& node);
// "B/C" for a node C under B, counted from the scene's top or from below a node named "UIShow".
std::string GetComponentNodeFullPath(const Node& node);
void CopyToClipboard(std::string_view text);
// Labels fall back to the system's fonts by themselves.
inline void AdaptArialFont(const Node& /*label*/) {}

// Times. A time stamp counts milliseconds from 1970-01-01 00:00 UTC.

using Utils::GetTimeStamp;
inline UtcTime ConvertFromUnixTimestamp(int64_t stamp) { return Utils::ParseTimeMilliSecond(stamp); }
inline int64_t ConvertDateTimeToTimeStamp(UtcTime time) { return GetTimeStamp(time); }
inline int64_t ConvertDateTimeToTimeStampWithZone(LocalTime time) { return GetTimeStamp(time); }
inline LocalTime ConvertFromTimestampWithZone(int64_t stamp) {
    return ToLocalTime(ConvertFromUnixTimestamp(stamp));
}
// The stamp of the local midnight before `stamp`.
int64_t ConvertUTCTimeToLocalZeroUTCTime(int64_t stamp);
// The local year times 1000 plus the day of the year, from 1.
int GetGlobalDay();

// Texts.

using Utils::ConnectString;
inline std::string GetStrFromNumber(int number) { return std::to_string(number); }
std::string ConvertDateNumber(int number);  // "07"
std::string FirstCharToUpper(std::string_view text);
// A display width: a question mark and anything outside ASCII count double.
int StringLength(std::string_view text);
// Blanks around it are allowed. Takes linear time on any text.
bool IsEmail(std::string_view text);
// Whether a typed UTF-16 unit is half of a surrogate pair, or the replacement character.
bool IsEmoji(char16_t unit);

// The screen.

bool IsWideScreenDevice();
bool IsLE_16_10();

// Animation. Lengths are seconds; a missing clip counts as 1.

float GetAnimTime(const Animator& animator, std::string_view name);
std::map<std::string, float> GetAnimsTime(const Animator& animator);
Routine DelayWork(float delay, Action action);
// Plays one state, and after its length the other (if named) and `action` (if set).
Routine PlayAnimation(Animator animator, std::string playAnimName, std::string endAnimName, Action action);
// Moves the bar in 30 steps a second and lands exactly on `to`.
Routine DoProgressJump(Slider slider, float from, float to, float time, Action callback);

// Scroll views.

// Where to scroll to centre the target's left edge (alignment 0), middle (0.5) or right edge (1).
float CalculateHorizontalNormalizedPosition(const ScrollView& scrollView, const Transform& target,
                                            float alignment);
void HorizontallyAlign(const ScrollView& scrollView, const Transform& target, float alignment);
// Brings the target's top or left edge to `offset` from the view's. Direction 0 is horizontal.
void ScrollToTarget(const ScrollView& scrollView, const Transform& target, float offset, int direction);

// Chance, collections and geometry.

// `count` distinct numbers from `min` up to but excluding `max`. Throws std::out_of_range.
std::vector<int> GenerateRandom(int count, int min, int max);

template <class T>
std::vector<T> RandomSortList(const std::vector<T>& list) {
    std::vector<T> shuffled;
    for (const int index : Utils::GetRandomList(0, static_cast<int>(list.size()) - 1))
        shuffled.push_back(list[static_cast<size_t>(index)]);
    return shuffled;
}

// Keys that `first` has keep their values, as with any map's insert.
void Merge(auto& first, const auto& second) { first.insert(second.begin(), second.end()); }

// The point at `t` of a throw that rises `height` above the straight line. For Vec2 and Vec3.
template <class Point>
Point Parabola(Point start, Point end, float height, float t) {
    Point point = Lerp(start, end, std::clamp(t, 0.f, 1.f));
    point.y += 4 * height * (t - t * t);
    return point;
}

// The hub has no levels of its own.
constexpr bool IsPassedLevel(int /*levelId*/) { return false; }

}  // namespace brisko::CommonUtils

/*
 * Checks time, text, number, random and word-mask helpers against fixed answers. The fixture sets
 * a time zone and a clock that the tests control, so dates and countdowns do not depend on the
 * machine. Tests that need another moment move the clock themselves, and the random test sets its
 * seed before it draws.
 */
#include "framework/util/utils.h"

#include "framework/util/mask_word.h"
#include "framework/util/random.h"
#include "framework/util/sha1.h"
#include "framework/util/time_util.h"
#include "tests/support/engine_test.h"
#include "tests/support/time_zone.h"

namespace brisko {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::Pair;

class UtilsTest : public EngineTest {
    ScopedTimeZone zone_;
};

std::string Text(LocalTime time) { return FormatTime(time, "MM-dd HH:mm"); }

TEST_F(UtilsTest, TimeStampsAreTrueUtcInSummerTime) {
    EXPECT_EQ(Utils::GetTimeStamp(), kStartUnixMs);
    EXPECT_EQ(Utils::GetTimeStamp(LocalTime(local_days(2026y / June / 17) + 14h)), kStartUnixMs);
    EXPECT_EQ(Utils::GetDateString(), "6/17/2026 2:00:00 PM");
    EXPECT_EQ(Utils::GetTimeStampDateString(kStartUnixMs, "yyyy-MM-dd HH:mm:ss"), "2026-06-17 14:00:00");
    // From 14:00 local time ten hours remain to local midnight. The twelve show that tomorrow
    // begins at midnight UTC, two hours behind the local clock.
    EXPECT_EQ(Utils::Countdown(Utils::GetTomorrowTimestamp()), 12 * 3600);

    clock->SetUnixMs(3500);
    // The 3.5 seconds are cut to 3 here, while TotalSeconds rounds them to 4.
    EXPECT_EQ(Utils::GetTimeStampSeconds(), 3);
    EXPECT_EQ(Utils::TotalSeconds(), 4);
    // Days are cut at multiples of 86400 seconds, so the time zone plays no part.
    EXPECT_TRUE(Utils::IsSameDay(0, 86399));
    EXPECT_FALSE(Utils::IsSameDay(86399, 86400));
}

TEST_F(UtilsTest, FormatsDurationsNumbersAndSizes) {
    // 90000 seconds give 1 hour beside %d but 25 hours without it. Minutes stay at the full 1500
    // when %h is missing, even beside %d, and %ms counts milliseconds. A negative duration shows
    // as zero, and -0.2 loses its sign when it is rounded. Ten bytes are about 0.01K but show as
    // 0.1K, so a small size does not look like nothing.
    const std::pair<std::string, const char*> cases[] = {
        {Utils::GetTimeString("%hh:%mm:%ss", 3725), "01:02:05"},
        {Utils::GetTimeString("%d days %h", 90000), "1 days 1"},
        {Utils::GetTimeString("%h", 90000), "25"},
        {Utils::GetTimeString("%dd %m", 90000), "01 1500"},
        {Utils::GetTimeString("%ms", 61), "61000"},
        {TimeUtil::GetRemainTime(26h + 3min), "01:02:03"},
        {TimeUtil::GetRemainTime(2h + 3min), "02:03"},
        {TimeSpanExtensions::GetTimeStringByHourMinSec(90061), "25:01:01"},
        {TimeSpanExtensions::GetTimeStringBy_DHMS(90061), "1D:01:01:01"},
        {TimeSpanExtensions::GetTimeStringBy_DHMS(-5), "0D:00:00:00"},
        {TimeSpanExtensions::GetDateTimeString(0), "1970/1/1 00:00:00"},
        {Utils::FormatNumber(-123456), "-123,456"},
        {Utils::FormatNumber(1234566.5), "1,234,567"},
        {Utils::FormatNumber(-0.2), "0"},
        {Utils::FormatMoney(1234.5), "$1,234.50"},
        {Utils::FormatSize(0), "0K"},
        {Utils::FormatSize(10), "0.1K"},
        {Utils::FormatSize(2048), "2.0K"},
        {Utils::FormatSize(1048576), "1.0M"},
        {Utils::ArrayToString(std::vector<std::optional<char>>{'a', {}, 'c'}), "a,,c"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(UtilsTest, CleansHashesAndParsesTexts) {
    EXPECT_EQ(Utils::Validate("a\tb\u200b 😀中"), "ab 中");
    EXPECT_EQ(Utils::ValidateEx("a b,é😀中0"), "abé0");
    EXPECT_EQ(Utils::RemoveEmoji("a1b22", "\\d"), "ab");
    EXPECT_EQ(Utils::GetMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // Characters outside ASCII are hashed as question marks, one for each UTF-16 unit: one for the
    // accented letter and two for the emoji.
    EXPECT_EQ(Utils::GetMD5Hash("é😀"), Utils::GetMD5Hash("???"));
    EXPECT_EQ(Sha1::Hash("abc"), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
    // A repeated key joins its values with a comma, escapes stay undecoded, and a pair with no
    // equals sign or with two gets an empty value.
    EXPECT_THAT(Utils::ParseQueryString("app://open?a=1&b&c=2=3&a=%20"),
                ElementsAre(Pair("a", "1,%20"), Pair("b", ""), Pair("c", "")));
    EXPECT_EQ(Utils::ConvertJsonString(R"({"b":1,"a":2})"), "{\n    \"b\": 1,\n    \"a\": 2\n}");
    EXPECT_EQ(Utils::ConvertJsonString(""), "");
    EXPECT_THROW(Utils::ConvertJsonString("{"), std::invalid_argument);
}

TEST_F(UtilsTest, PlayerIdsAreShownWithTheOffset) {
    EXPECT_EQ(Utils::PlayerIdToString(0), "b2c3d4");
    // The largest id plus the offset does not fit into 64 bits, so the sum wraps, and reading it
    // back has to wrap the other way.
    EXPECT_EQ(Utils::StringToPlayerId(Utils::PlayerIdToString(UINT64_MAX)), UINT64_MAX);
    for (const char* text : {"", "b2g", "-1"})
        EXPECT_THROW(Utils::StringToPlayerId(text), std::invalid_argument);
}

TEST_F(UtilsTest, AFullDiskOrQuotaIsToldFromOtherErrors) {
    for (const int code : {ENOSPC, EDQUOT, EACCES}) {
        EXPECT_EQ(Utils::IsDiskFull(fs::filesystem_error("write", {code, std::system_category()})),
                  code != EACCES);
    }
}

TEST_F(UtilsTest, ShufflesFairlyAndDrawsByWeight) {
    Random::InitState(1);
    std::map<std::vector<int>, int> orders;
    std::map<int, int> draws;
    // Six orders share 6000 rounds, about 1000 each. Weights 1 and 5 out of 6 give about 1000 and
    // 5000 draws, and a weight of zero gives none, so only the indexes 1 and 3 appear.
    for (int round = 0; round < 6000; ++round) {
        ++orders[Utils::GetRandomList(1, 3)];
        ++draws[Utils::RandomByWeight(std::vector{0, 1, 0, 5})];
    }
    const auto about = [](int count) {
        return testing::AllOf(testing::Gt(count - 100), testing::Lt(count + 100));
    };
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_THAT(orders, testing::Each(Pair(testing::UnorderedElementsAre(1, 2, 3), about(1000))));
    EXPECT_THAT(draws, ElementsAre(Pair(1, about(1000)), Pair(3, about(5000))));
    // When the weights are all zero, the last value is returned.
    EXPECT_EQ(Utils::RandomByWeight(std::vector<std::pair<int, int>>{{5, 0}, {9, 0}}), 9);
    EXPECT_TRUE(Utils::GetRandomList(3, 2).empty());
}

TEST_F(UtilsTest, TheDailyResetFollowsTheServersClock) {
    // The server is four hours behind the local 14:00. The offset puts the next reset at 01:00, 15
    // hours after 10:00, and that very second already counts as across.
    TimeUtil::SetServerCurTime(kStartUnixMs / 1000 - 4 * 3600);
    EXPECT_EQ(Text(TimeUtil::Now()), "06-17 10:00");
    TimeUtil::SetDayTimeOffset(3600);
    EXPECT_EQ(Text(TimeUtil::DailyUpdateTime()), "06-18 01:00");
    clock->Advance(15 * 3600 - 1);
    EXPECT_FALSE(TimeUtil::AcrossDailyUpdateTime());
    clock->Advance(1);
    EXPECT_TRUE(TimeUtil::AcrossDailyUpdateTime());
}

TEST_F(UtilsTest, WeeksStartOnTheGivenDay) {
    // The day after this Saturday starts a new week only if weeks begin on Sunday, and six days
    // before it is the first day of the same Sunday week.
    const UtcTime saturday = sys_days(2026y / June / 20) + 12h;
    EXPECT_FALSE(TimeUtil::AreFallingInSameWeek(saturday, saturday + days(1), Sunday));
    EXPECT_TRUE(TimeUtil::AreFallingInSameWeek(saturday, saturday + days(1), Monday));
    EXPECT_TRUE(TimeUtil::AreFallingInSameWeek(saturday - days(6), saturday, Sunday));
    // Sunday is day 0, so one day back wraps round to 6.
    EXPECT_EQ(TimeUtil::GetOffsetedDayofWeek(Sunday, 1), 6);
}

TEST_F(UtilsTest, MasksTheLongestWordInAnyCase) {
    MaskWord::SetWords({"bad", "Badge", "зло", ""});
    // In BADger both bad and Badge match, and the longer one gives five stars, while badg holds
    // only bad. Stars count characters and not bytes, so the Cyrillic word gets three. The empty
    // word must match nothing.
    EXPECT_EQ(MaskWord::Format("a BADger, badg, Зло"), "a *****r, ***g, ***");
    EXPECT_FALSE(MaskWord::Check("a badger"));
    EXPECT_TRUE(MaskWord::Check("ba"));
}

}  // namespace
}  // namespace brisko

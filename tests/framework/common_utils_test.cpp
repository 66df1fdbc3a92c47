/*
 * Runs the general helpers against a real window and a clock that the test sets: mail addresses,
 * local days, random draws, node trees, progress bars, animations and scroll views. Routines are
 * started through the ApplicationManager, as Start does, and then driven by Advance. Layout tests
 * build small scenes with round sizes, so the expected positions follow from simple sums.
 */
#include "framework/util/common_utils.h"

#include "framework/scheduling/application_manager.h"
#include "framework/util/random.h"
#include "platform/system/desktop.h"
#include "platform/text/regex.h"
#include "tests/support/time_zone.h"
#include "tests/support/window_test.h"

namespace brisko {
namespace {

using namespace CommonUtils;
using namespace std::chrono;
using testing::ElementsAre;

class CommonUtilsTest : public WindowTest {
protected:
    // A routine runs up to its first wait within this call, so one with nothing to wait for has
    // finished on return.
    static RoutineHandle Start(Routine routine) {
        return ApplicationManager::Instance().StartRoutine(std::move(routine));
    }
};

TEST_F(CommonUtilsTest, IsEmailAgreesWithTheUsualPattern) {
    const Regex pattern(
        R"((*UCP)^([0-9a-zA-Z]([-.\w]*[0-9a-zA-Z])*@([0-9a-zA-Z][-\w]*[0-9a-zA-Z]\.)+[a-zA-Z]{2,9})$)");
    // The pieces aim at the pattern's limits. With the x that follows the last dot, the empty
    // piece gives one letter, too few, "a" gives the least of two and "abcdefgh" the most of nine.
    // The second empty piece makes short texts likelier.
    const std::vector<std::string> pieces = {"a", "bc", "de", "F", "7",        "é", "_",
                                             "-", ".",  "@",  "+", "abcdefgh", "",  ""};
    const auto draw = [&] { return pieces[Random::Range(0, std::ssize(pieces))]; };
    // A fixed seed draws the same texts in each run, so a mismatch can be repeated.
    Random::InitState(1);
    int accepted = 0;
    for (int round = 0; round < 5000; ++round) {
        const std::string text =
            fmt::format("{}{}{}@{}{}{}.{}x", draw(), draw(), draw(), draw(), draw(), draw(), draw());
        ASSERT_EQ(IsEmail(text), pattern.Search(text)) << text;
        accepted += IsEmail(text);
    }
    // Rejecting everything would agree with the pattern on nearly all texts, so enough of them
    // must be real addresses.
    EXPECT_GT(accepted, 50);
    EXPECT_TRUE(IsEmail(" first.last@mail.example.org\n"));
    for (const char* text : {"", "a@example", "@", "a@bc.abcdefghij"}) EXPECT_FALSE(IsEmail(text));
    EXPECT_FALSE(IsEmail(std::string(100'000, 'a') + "!@example.org"));  // the pattern would never finish
}

TEST_F(CommonUtilsTest, LocalDaysRespectSummerTime) {
    const ScopedTimeZone zone;
    EXPECT_EQ(CommonUtils::GetTimeStamp(), kStartUnixMs);
    // The start is 14:00 local time, so going back 14 hours gives the moment of local midnight.
    EXPECT_EQ(ConvertUTCTimeToLocalZeroUTCTime(kStartUnixMs), kStartUnixMs - milliseconds(14h).count());
    EXPECT_EQ(FormatTime(ConvertFromTimestampWithZone(kStartUnixMs), "HH:mm"), "14:00");
    clock->SetUnixMs(ConvertDateTimeToTimeStamp(sys_days(2024y / December / 30) + 23h));
    // The day is the local one: 23:00 UTC on 30 December is already the 31st here, day 366 of a
    // leap year, written after the year.
    EXPECT_EQ(GetGlobalDay(), 2024366);
}

TEST_F(CommonUtilsTest, TextsAndNumbers) {
    EXPECT_EQ(FirstCharToUpper("été"), "Été");
    EXPECT_EQ(FirstCharToUpper(""), "");
    EXPECT_EQ(StringLength("a?中"), 5);
    // One UTF-16 unit is judged, so the first half of the surrogate pair has to be enough.
    EXPECT_TRUE(IsEmoji(u"😀"[0]) && !IsEmoji(u'中'));
    // The midpoint of the line is (5, 10), and the curve's full height of 100 is added there.
    EXPECT_EQ(Parabola(Vec2{0, 0}, Vec2{10, 20}, 100, 0.5f), (Vec2{5, 110}));
    CopyToClipboard("b2c3d4");
    EXPECT_EQ(ClipboardText(), "b2c3d4");

    // The upper end is excluded and values don't repeat, so three draws from 0 to 3 must give all
    // three.
    EXPECT_THAT(GenerateRandom(3, 0, 3), testing::UnorderedElementsAre(0, 1, 2));
    // The size of this range doesn't fit in an int, so it has to be computed in a wider type.
    EXPECT_EQ(GenerateRandom(2, INT_MIN, INT_MAX).size(), 2u);
    EXPECT_THROW(GenerateRandom(0, 5, 5), std::out_of_range);
    EXPECT_THAT([] { GenerateRandom(5, 0, 3); },
                testing::ThrowsMessage<std::out_of_range>("Range 0 to 3 (3 values), or count 5 is illegal"));
}

TEST_F(CommonUtilsTest, NodesAreAttachedRebuiltAndCleared) {
    const Node show = Show(
        R"(Item { objectName: "UIShow"; Item { Item { objectName: "B"; x: 50; width: 200; height: 100 } } })");
    show.SetName("UIShow");
    const Transform parent = show.Find("B"),
                    child = Show("Item { width: 20; height: 20; scale: 3; rotation: 45 }");
    child.SetName("C");
    AddChild(parent, child);
    // Attaching centres the child and resets its scale from 3 to 1; rebuilding brings back the
    // declared 3.
    EXPECT_EQ(child.WorldRect().Center(), parent.WorldRect().Center());
    EXPECT_EQ(child.LocalScale().x, 1);

    const Transform copy = RebuildAnimObj(child);
    Step();
    EXPECT_FALSE(child);
    EXPECT_EQ(copy.LocalScale().x, 3);
    // The path leaves out UIShow and the node directly below it.
    EXPECT_EQ(GetComponentNodeFullPath(copy), "B/C");
    ClearChildNodes(parent);
    EXPECT_TRUE(parent.Children().empty());

    // Turns snap to the nearest quarter and end up from 0 to 270: 45 is a tie that goes down, 316
    // rounds up to 360 and so to 0.
    for (const auto& [turn, snapped] :
         {std::pair{45.f, 0.f}, {46.f, 90.f}, {-90.f, 270.f}, {316.f, 0.f}, {540.f, 180.f}}) {
        parent.SetLocalEulerAngles({0, turn, 0});
        Utils::AmendBuildingRotation(parent);
        EXPECT_EQ(parent.LocalEulerAngles().y, snapped) << turn;
    }
}

TEST_F(CommonUtilsTest, AProgressJumpLandsExactlyHoweverShort) {
    const Slider bar = Show("ProgressBar {}");
    int changes = 0, calls = 0;
    bar.OnValueChanged().Add([&](float) { ++changes; });
    Start(DoProgressJump(bar, 0.25f, 0.75f, 1, [&] { ++calls; }));
    Advance(2);
    EXPECT_EQ(std::tuple(bar.Value(), changes, calls), std::tuple(0.75f, 31, 1));
    // Times too short for a single step finish within Start, without a frame, and still call back
    // once each: 1 + 3 = 4.
    for (const float time : {0.01f, 0.f, -1.f}) {
        bar.SetValue(0);
        Start(DoProgressJump(bar, 0, 0.5f, time, [&] { ++calls; }));
        EXPECT_EQ(bar.Value(), 0.5f);
    }
    EXPECT_EQ(calls, 4);
    // With no work to do, the five seconds aren't waited out.
    EXPECT_FALSE(Start(DelayWork(5, nullptr)).IsRunning());
}

TEST_F(CommonUtilsTest, AnimationsFollowEachOtherAndStartPartWay) {
    const Animator box = Show(R"(Item {
      id: box
      Clip { name: "slide"; length: 2000; NumberAnimation { target: box; property: "x"; from: 0; to: 200; duration: 2000 } }
  })");
    EXPECT_EQ(GetAnimTime(box, "missing"), 1);
    bool done = false;
    Start(PlayAnimation(box, "slide", "rest", [&] { done = true; }));
    Advance(1.9);
    EXPECT_EQ(box.CurrentState(), "slide");
    Advance(0.2);
    EXPECT_TRUE(done && box.CurrentState() == "rest");

    Utils::JumpToAnimation(box, "slide", 0.5f);
    EXPECT_NEAR(box.TopLeft().x, 100, 1);
    Advance(0.5);
    // The slide covers 100 pixels a second, so half a second adds 50; the tolerance of 8 allows
    // for a few frames.
    EXPECT_NEAR(box.TopLeft().x, 150, 8);
    box.Play("rest");
    Advance(1);
    EXPECT_NEAR(box.TopLeft().x, 150, 8);
    // Playing from "rest" starts the slide over at 0 instead of going on from 150.
    box.Play("slide");
    Advance(0.5);
    EXPECT_NEAR(box.TopLeft().x, 50, 8);
}

TEST_F(CommonUtilsTest, ScrollViewsBringATargetIntoPlace) {
    const ScrollView view = Show(R"(ScrollView {
      width: 400; height: 300; horizontal: true; vertical: true
      Item { width: 1400; height: 2000; Item { objectName: "Target"; x: 600; y: 900; width: 200; height: 100 } }
  })");
    const Node target = view.FindDeep("Target");
    HorizontallyAlign(view, target, 0.5f);
    // The target's centre is at 700 and the view's at 200, so the content moves left by 500.
    EXPECT_EQ(view.ContentPosition().x, -500);
    // The content can scroll 1400 - 400 = 1000 pixels, of which this alignment needs 400.
    EXPECT_FLOAT_EQ(CalculateHorizontalNormalizedPosition(view, target, 0), 0.4f);
    ScrollToTarget(view, target, 20, 1);
    ScrollToTarget(view, target, 30, 0);
    // Each call moves one axis, 1 being vertical, and leaves its margin before the target: 900 -
    // 20 = 880 and 600 - 30 = 570. Content moving left counts as negative, moving up as positive.
    EXPECT_EQ(view.ContentPosition(), (Vec2{-570, 880}));
    view.Content().SetWidth(400);
    // Content as wide as the view has nothing to scroll, and the division by that zero must be
    // avoided.
    EXPECT_EQ(CalculateHorizontalNormalizedPosition(view, target, 1), 0);
}

}  // namespace
}  // namespace brisko

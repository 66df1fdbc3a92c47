/*
 * Covers the small services around the engine: opening links, the device id, digests, free disk
 * space, local time and language tags. The tests are independent of each other and mostly compare
 * results with fixed values. The link test reads a recorder in place of a real browser, and the
 * time test runs under a scoped time zone.
 */
#include "platform/crypto/digest.h"
#include "platform/system/local_time.h"
#include "platform/system/machine.h"
#include "platform/system/system_language.h"
#include "tests/support/engine_test.h"
#include "tests/support/opened_links.h"
#include "tests/support/time_zone.h"

namespace brisko {
namespace {

using namespace std::chrono;
using SystemTest = EngineTest;

TEST_F(SystemTest, OnlyWebAndMailLinksLeaveTheApp) {
    const auto& opened = OpenedLinks::Record();
    // Refused are other schemes, bare paths, something that looks like a command line option, and
    // http without a host.
    for (const char* url : {"", "file:///etc/passwd", "/bin/sh", "javascript:alert(1)", "smb://host/share",
                            "--help", "http:relative", "market://details?id=a.b", "intent://x"}) {
        EXPECT_FALSE(OpenUrl(url)) << url;
    }
    for (const char* url : {"HTTPS://brisko.example/a b", "mailto:help@brisko.example"})
        EXPECT_TRUE(OpenUrl(url));
    // The scheme comes out in lower case and the space as %20; the refused links have left no
    // entry.
    EXPECT_THAT(opened, testing::ElementsAre("https://brisko.example/a%20b", "mailto:help@brisko.example"));
}

TEST_F(SystemTest, TheDeviceIdIsStableButHidesTheMachinesId) {
    const std::string machineId = "0123456789abcdef0123456789abcdef";
    const std::string id = machine::DeriveDeviceId(machineId);
    EXPECT_EQ(id, "a51ebb78386d68c19df2d5d8eab895aa");  // a change here would lock every guest out
    // An empty or placeholder machine id gives a new result on each call, so machines without a
    // real id don't end up sharing one.
    for (const char* none : {"", "uninitialized"})
        EXPECT_NE(machine::DeriveDeviceId(none), machine::DeriveDeviceId(none));
}

TEST_F(SystemTest, FilesHaveDigestsAndFutureFoldersHaveFreeSpace) {
    const std::string large(200'000, 'x');
    EXPECT_EQ(crypto::Md5HexOfFile(temp.Write("large", large)), crypto::Md5Hex(large));
    EXPECT_FALSE(crypto::Md5HexOfFile(temp / "missing"));
    // A folder can be opened by path but has no digest.
    EXPECT_FALSE(crypto::Md5HexOfFile(temp.Path()));
    EXPECT_GT(machine::FreeDiskBytes(temp / "not/made/yet").value_or(0), 0u);
}

TEST(LocalTimes, ConvertBothWaysAcrossTheStartOfSummerTime) {
    const ScopedTimeZone zone;
    // At 01:00 UTC on this day Central European clocks jump from 02:00 to 03:00, so one second of
    // real time separates 01:59:59 and 03:00:00.
    const UtcTime change = sys_days(2026y / March / 29) + 1h;
    EXPECT_EQ(FormatTime(ToLocalTime(change - 1s), "HH:mm:ss"), "01:59:59");
    EXPECT_EQ(FormatTime(ToLocalTime(change), "HH:mm:ss"), "03:00:00");
    // The shifts reach both sides of the jump: -90 minutes is 00:30 local time, +90 minutes is
    // 04:30.
    for (const auto shift : {-90min, -1min, 0min, 90min})
        EXPECT_EQ(ToUtcTime(ToLocalTime(change + shift)), change + shift);
    EXPECT_EQ(StandardTimeZoneName(), "CET");
}

TEST(SystemLanguages, AreFoundByTag) {
    // The region decides between the two Chinese scripts, and a bare "zh" stays the general
    // language.
    for (const auto& [tag, name] : {std::pair{"pt-BR", "Portuguese"},
                                    {"zh-TW", "ChineseTraditional"},
                                    {"zh-CN", "ChineseSimplified"},
                                    {"zh", "Chinese"},
                                    {"nb-NO", "Norwegian"},
                                    {"tlh", "Unknown"}}) {
        EXPECT_EQ(NameOf(LanguageOfTag(tag)), name);
    }
}

}  // namespace
}  // namespace brisko

/*
 * Runs the preference store inside a live engine and checks what has really reached the disk.
 * Tests write through Prefs(), then let frames pass or call Save, and read back after a restart or
 * from a copy of the data folder. Reading a copy leaves the engine's own file alone while the
 * engine still has it in use.
 */
#include "platform/storage/preferences.h"

#include <csignal>

#include <sys/resource.h>

#include "tests/support/engine_test.h"

namespace brisko {
namespace {

class Preference : public EngineTest {
protected:
    // What a kill at this moment would leave behind.
    Preferences OpenCopy() {
        // The growing number gives each call a fresh folder, so a test can look at several moments
        // in turn.
        const fs::path copy = temp / ("copy" + std::to_string(++copies_));
        fs::copy(dataFolder, copy);
        return Preferences(copy / "preferences.db");
    }

private:
    int copies_ = 0;
};

TEST_F(Preference, ValuesOfEachTypeSurviveARestartInAPrivateFile) {
    // The explicit length of 30 keeps everything after the embedded zero byte; without it the
    // string would end after "a".
    const std::string awkward("a\0'; DROP TABLE preferences; \xff", 30);
    Prefs().SetString(awkward, awkward);
    Prefs().SetString("digits", "12");
    Prefs().SetInt("int", INT64_MIN);
    Prefs().SetFloat("float", 2);
    Prefs().SetInt("gone", 1);
    Step();
    Prefs().DeleteKey("gone");
    Restart();

    EXPECT_EQ(Prefs().GetString(awkward), awkward);
    EXPECT_EQ(Prefs().GetString("digits"), "12");
    EXPECT_EQ(Prefs().GetInt("digits", -1), -1);
    EXPECT_EQ(Prefs().GetInt("int"), INT64_MIN);
    EXPECT_EQ(Prefs().GetFloat("float"), 2);
    EXPECT_FALSE(Prefs().HasKey("gone"));
    EXPECT_EQ(fs::status(dataFolder / "preferences.db").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Preference, AFramesChangesReachTheDiskTogetherAtItsEnd) {
    Prefs().SetInt("a", 1);
    Prefs().SetInt("b", 1);
    EXPECT_FALSE(OpenCopy().HasKey("a"));
    EXPECT_TRUE(RunUntil([&] {
        const Preferences copy = OpenCopy();
        // Whichever frame the copy catches, it must hold both keys or neither.
        EXPECT_EQ(copy.HasKey("a"), copy.HasKey("b"));
        return copy.HasKey("a");
    }));

    Prefs().SetInt("a", 2);
    ASSERT_TRUE(Prefs().Save());
    EXPECT_EQ(OpenCopy().GetInt("a"), 2);
}

TEST_F(Preference, AFailedSaveSaysSoAndLosesNothing) {
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // Only the soft limit drops, to 64 KiB against a value of 1 MiB. The hard limit stays, so the
    // old soft limit can be put back.
    const rlimit tight{64 * 1024, normal.rlim_max};
    // By default this signal ends the process; ignored, it lets the oversized write fail with an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    Prefs().SetString("big", std::string(1 << 20, 'x'));
    Prefs().SetInt("small", 1);
    const bool saved = Prefs().Save();
    setrlimit(RLIMIT_FSIZE, &normal);
    EXPECT_FALSE(saved);

    Prefs().SetInt("small", 2);
    ASSERT_TRUE(Prefs().Save());
    const Preferences copy = OpenCopy();
    EXPECT_EQ(copy.GetString("big").size(), 1u << 20);
    EXPECT_EQ(copy.GetInt("small"), 2);
}

TEST_F(Preference, ADamagedFileIsSetAside) {
    // The second round damages the file again, and its rubbish must land under the next number.
    for (const std::string round : {"1", "2"}) {
        StopEngine();
        const std::string rubbish = std::string(5000, '?') + round;
        temp.Write("data/preferences.db", rubbish);
        StartEngine();
        EXPECT_EQ(ReadFile(dataFolder / ("preferences.db.damaged-" + round)), rubbish);
        Prefs().SetInt("fresh", 1);
        EXPECT_TRUE(Prefs().Save());
    }
}

}  // namespace
}  // namespace brisko

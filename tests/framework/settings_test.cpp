/*
 * Checks how the configuration is read when it is first asked for, and which settings make that
 * start fail. The version setting chooses between beta and release values, and a release has to
 * bring its own. A start that fails throws a StartupError naming the setting or the problem, never
 * the value. Bad values therefore contain the word "secret", so that a leak into the message can
 * be found. The last test covers the format of log lines.
 */
#include "framework/core/debug_util.h"
#include "framework/settings/configuration_controller.h"
#include "tests/support/engine_test.h"

namespace brisko {
namespace {

using Settings = EngineTest;

TEST_F(Settings, ThePackageSelectsBetaAndShipsNoReleaseValues) {
    EXPECT_THAT(ConfigurationController::Instance().APIServerURL(), testing::StartsWith("http://127.0.0.1"));
    Set("version", 0);
    Set("Res_Server_URL_Release", "https://cdn.example/");
    Set("API_Server_URL_Release", "https://api.example");
    Set("API_Server_Secret_Release", "release-secret");
    Set("StorageCipherKey", "release-storage-key-of-32-bytes!");
    Set("StorageCipherIV", "release-iv-of-16");
    // The settings above are written while an instance exists already; the restart makes the next
    // Instance() read them.
    Restart();
    const auto& settings = ConfigurationController::Instance();
    EXPECT_EQ(settings.APIServerURL(), "https://api.example");
    EXPECT_EQ(settings.APIServerSecret(), "release-secret");
    EXPECT_EQ(settings.ResServerURL(), "https://cdn.example/");
    EXPECT_EQ(settings.AndroidKeyStorePass, "");
}

// Tokens and saves enciphered with the published development keys could be read by anyone.
TEST_F(Settings, AReleaseStartsOnlyWithItsOwnServerSecretAndKeys) {
    // A complete release, from which the loop spoils one setting at a time. The same file is
    // accepted at the end, which shows that each refusal is due to the spoiled setting alone.
    const Json release = {{"version", 0},
                          {"API_Server_URL_Release", "https://api.example"},
                          {"API_Server_Secret_Release", "secret"},
                          {"Res_Server_URL_Release", "https://cdn.example/"},
                          {"StorageCipherKey", "secret-storage-key-of-32-bytes!!"},
                          {"StorageCipherIV", "secret-iv-of-16!"}};
    // Each is either left to its packaged value or given that value.
    const std::pair<const char*, const char*> cases[] = {
        {"API_Server_URL_Release", ""},          {"API_Server_Secret_Release", ""},
        {"Res_Server_URL_Release", ""},          {"StorageCipherKey", "development-storage-key-32-bytes"},
        {"StorageCipherIV", "development-iv16"},
    };
    for (const auto& [setting, packaged] : cases) {
        // Leaving a setting out and spelling out its packaged value must be refused alike, so a
        // check for presence would not be enough.
        for (const bool given : {false, true}) {
            Json settings = release;
            settings.erase(setting);
            if (given) settings[setting] = packaged;
            temp.Write("settings.json", JsonText(settings));
            using namespace testing;
            // HasSubstr minds the case, so a name such as "API_Server_Secret_Release" may appear
            // while the values in lower case may not. A failed start must leave no instance
            // behind, or the next round would not read its file.
            EXPECT_THAT([] { ConfigurationController::Instance(); },
                        ThrowsMessage<StartupError>(AllOf(HasSubstr(setting), Not(HasSubstr("secret")))))
                << setting;
        }
    }
    temp.Write("settings.json", JsonText(release));
    EXPECT_EQ(ConfigurationController::Instance().APIServerSecret(), "secret");
}

TEST_F(Settings, ABadFileIsExplainedWithoutItsValues) {
    // A misspelt name is an error of its own instead of being ignored, so the third entry is
    // misspelt on purpose. In the last one the key has 6 bytes where 32 are needed.
    const std::pair<const char*, const char*> cases[] = {
        {"{secret", "is not a JSON object"},
        {"[]", "is not a JSON object"},
        {R"({"versoin":"secret"})", R"(there is no setting "versoin")"},
        {R"({"version":"secret"})", "version: expected a number"},
        {R"({"StorageCipherKey":"secret"})", "32 and 16 bytes"},
    };
    for (const auto& [text, explanation] : cases) {
        temp.Write("settings.json", text);
        using namespace testing;
        EXPECT_THAT([] { ConfigurationController::Instance(); },
                    ThrowsMessage<StartupError>(AllOf(HasSubstr(explanation), Not(HasSubstr("secret")))));
    }
}

TEST(DebugUtil, ALineStartsWithTheTimeAndNoFormatCanFail) {
    EXPECT_THAT(DebugUtil::GetLogString("{0}-{1}", "a", 2), testing::MatchesRegex("..:..:..\\.... a-2"));
    // The pattern asks for an argument that is not there and has an open brace. It is logged as it
    // stands, because a faulty log line must not throw.
    EXPECT_THAT(DebugUtil::GetLogString("{3} {", 1), testing::EndsWith(" {3} {"));
}

}  // namespace
}  // namespace brisko

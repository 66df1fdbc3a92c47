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
    Restart();
    const auto& settings = ConfigurationController::Instance();
    EXPECT_EQ(settings.APIServerURL() + settings.APIServerSecret() + settings.AndroidKeyStorePass, "");
    EXPECT_EQ(settings.ResServerURL(), "https://cdn.example/");
}

TEST_F(Settings, ABadFileIsExplainedWithoutItsValues) {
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
    EXPECT_THAT(DebugUtil::GetLogString("{3} {", 1), testing::EndsWith(" {3} {"));
}

}  // namespace
}  // namespace brisko

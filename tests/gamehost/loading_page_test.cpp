/*
 * Fires the notifications of a start-up and a launch by hand and checks the loading page's bar,
 * texts and close button as test time advances. A launch begins with StartEnterH5Game, which takes
 * the bar back to 0%, and LandLobby completes it. The last test instead runs a launch through
 * GameHelper and lets its page fail.
 */
#include "tests/gamehost/loading_page_test.h"

#include "framework/events/notify_manager.h"
#include "gamehost/catalogue/game_helper.h"
#include "gamehost/launch/game_launcher.h"
#include "gamehost/web/h5_manager.h"
#include "gamehost/web/hybird.h"
#include "platform/ui/screen.h"

namespace brisko {
namespace {

using enum NotifyTypes;

TEST_F(LoadingPageTest, ShowsTheStartUpOrALaunchButNeverBoth) {
    const Node startUp = InPage("UILoading");
    const Slider startUpBar = startUp.Find("Root/ProgressBar");
    // The third field of LoadAssetText hides the bar here and shows it further down, where the
    // fourth becomes its value.
    FireNotify(SetLoadAssetText, LoadAssetText{true, "Patching...", false, 0});
    EXPECT_TRUE(startUp.IsActiveInHierarchy());
    EXPECT_FALSE(startUpBar.IsActiveInHierarchy());
    Screenshot("loading_start_up");

    FireNotify(StartEnterH5Game);
    FireNotify(LaunchH5Game, GameVersionInfo{.name = "Home", .icon = "icon_home.png"});
    FireNotify(PreStartH5Game, false);
    FireNotify(LoadIndexPageProgress, 0.38f);
    Advance(10, 0.05);
    EXPECT_FALSE(startUp.IsActiveInHierarchy());
    EXPECT_EQ(TextOf(InLaunch("LogoGroup/GameName")), "Home");
    EXPECT_EQ(InfoText(), "Game loading...");
    Screenshot("loading_launch");
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    Screenshot("loading_launch_landscape");
    EXPECT_GT(Transform(InLaunch("InfoText")).WorldRect().y, 0);

    // A start-up text takes the screen back from a launch in progress.
    FireNotify(SetLoadAssetText, LoadAssetText{true, "An error has occurred", true, 1});
    EXPECT_FALSE(InLaunch("InfoText").IsActiveInHierarchy());
    EXPECT_TRUE(startUpBar.IsActiveInHierarchy());
    EXPECT_EQ(startUpBar.Value(), 1);
}

TEST_F(LoadingPageTest, TheBarEasesTowardsEachStepsMarkAndNeverGoesBack) {
    const auto percent = [&] { return TextOf(InLaunch("ProgressBar/ProgressText")); };
    const std::pair<Notify, const char*> steps[] = {
        {{StartEnterH5Game}, "10%"},      {{UpdatingProgress, 1.f}, "30%"},
        {{UpdatingProgress, 0.f}, "30%"}, {{UnzipStarting}, "45%"},
        {{UnzipFinished}, "50%"},         {{LoadIndexPageProgress, 0.31f}, "60%"},
        {{LoadIndexPageSuccess}, "80%"},  {{H5GameStartLoadAsset, 1.f}, "99%"}};
    std::string before = "0%";
    // Each row starts where the last one ended, so their order matters. The notification alone
    // must leave the text as it was, and the mark is reached once time passes. Row three sends 0
    // after 1 and stays at 30%.
    for (const auto& [notify, after] : steps) {
        NotifyManager::Instance().FireNotify(notify);
        EXPECT_EQ(percent(), before);
        Advance(10, 0.05);
        EXPECT_EQ(percent(), before = after);
    }

    // Landing jumps from 99% to 100% with no time passing.
    FireNotify(LandLobby, "puzzle");
    EXPECT_EQ(percent(), "100%");
    EXPECT_EQ(Slider(InLaunch("ProgressBar")).Value(), 1);
    EXPECT_THAT(ProductEvents(),
                testing::ElementsAre("GAME_HOMEPAGE", "ENTER_GAME_LOADING_PAGE_LOADING_SUCCESS"));

    FireNotify(StartEnterH5Game);
    EXPECT_EQ(percent(), "0%");
}

TEST_F(LoadingPageTest, TheCloseButtonComesThreeSecondsIntoEachLaunchUnlessTheGameIsFirst) {
    const Node button = InLaunch("CloseButton");
    for (int launch = 0; launch < 2; ++launch) {
        FireNotify(StartEnterH5Game);
        FireNotify(PreStartH5Game, true);
        // The checks at 2.9 and 3.1 seconds sit on either side of the mark. The second round shows
        // that a new launch hides the button and restarts the wait.
        Advance(2.9);
        EXPECT_FALSE(button.IsActiveInHierarchy());
        Advance(0.2);
        EXPECT_TRUE(button.IsActiveInHierarchy());
    }

    FireNotify(StartEnterH5Game);
    FireNotify(PreStartH5Game, false);
    FireNotify(LandLobby, "puzzle");
    // Four seconds is past the mark, but the lobby landed first, so the button stays hidden.
    Advance(4);
    EXPECT_FALSE(button.IsActiveInHierarchy());
}

TEST_F(LoadingPageTest, APageThatFailsToLoadIsDeletedSoThatItIsFetchedAgain) {
    Hybird::Instance().AddManager<H5Manager>(Hybird::kH5Game);
    const GameVersionInfo game = Puzzle("1.0.0");
    // The game counts as unpacked though no page was written, so the launch reaches the web view
    // and fails there.
    MarkUnpacked(game);
    Offer(game);

    GameHelper::LaunchH5Game(game);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(InDialog()); }));

    EXPECT_THAT(DismissDialog(), testing::HasSubstr("An error has occurred"));
    EXPECT_FALSE(Hybird::H5()->GetWebView());
    // Folder and version must go together: a version left at 1.0.0 would claim files that are
    // gone.
    EXPECT_FALSE(fs::exists(PathsOf(game).gameFolder));
    EXPECT_EQ(VersionManager::Instance().GetGameLocalVersion(game.id), "0.0.0");
}

}  // namespace
}  // namespace brisko

// The heart of the product, from the first start to a second device, with nothing left out in between.
#include "gamehost/web/h5_manager.h"
#include "gamehost/web/hybird.h"
#include "platform/services/facebook_stand_in.h"
#include "platform/ui/screen.h"
#include "platform/web/web_view.h"
#include "session/storage/storage_common.h"
#include "session/storage/storage_games.h"
#include "session/storage/storage_manager.h"
#include "tests/support/app_test.h"

namespace brisko {
namespace {

// The game goes on in real time, so a score may have grown by the time that it is read.
class DefaultGameStory : public AppTest {
protected:
    // The order matters: the page object may not exist yet, and the script is only asked once the
    // page has loaded. Playing means that there is a piece and that the page is upright.
    [[nodiscard]] bool RunUntilPlaying() {
        return RunUntil([] { return Hybird::H5() && Hybird::H5()->H5PageLoadFinished(); }) &&
               RunUntilJs("!!piece && innerHeight > innerWidth");
    }

    int Score() { return Js("state.score").get<int>(); }
    // A missing block or score counts as 0, so callers can compare before anything was saved. The
    // check for an object comes first because value() throws on any other JSON type.
    static int ScoreOf(const Json& save) { return save.is_object() ? save.value("score", 0) : 0; }
    static int ScoreOnDevice() {
        const auto& save = StorageManager::Instance().GetStorage<StorageVelmora>().Velmora();
        return ScoreOf(ParseJson(save).value_or(Json()));
    }
    // Needs a player whose save is set. A save without this game's block gives null, and so 0.
    int ScoreInCloud() {
        return ScoreOf(ParseJson(server.GetPlayer().save.value().json).value()["StorageVelmora"]);
    }

    // With the mouse, where the page has drawn its button.
    void DropAPiece() {
        // The button's centre as fractions of the page, which makes the page's own pixel size
        // irrelevant. The canvas counts y upwards, so a centre 0.9 down the page is clicked at 0.1
        // of the canvas height.
        const Json place =
            Js(R"((({x, y, width, height}) => [(x + width / 2) / innerWidth, (y + height / 2) / innerHeight])
                                 (document.querySelector('[data-move=drop]').getBoundingClientRect()))");
        const int before = Score();
        const Vec2 canvas = Screen::CanvasSize();
        ClickAt({place[0].get<float>() * canvas.x, (1 - place[1].get<float>()) * canvas.y});
        ASSERT_TRUE(RunUntilJs(fmt::format("state.score > {}", before)));
    }

    void ConnectFacebook() {
        // The login's answer has to be scripted before the page asks for it. The result arrives
        // later, so callers wait for a sign of it in the page.
        StandInOf<FacebookStandIn>().ScriptLogin("ada", "test-ada");
        Js("Bridge.ask('bindfacebook', 'callbackBindFacebook').then(answer => window.connected = "
           "answer.result)");
    }

    // Nothing is asked to save first, so only what already lies in the data folder survives. With
    // dataFolder changed beforehand, this starts a fresh device.
    void KillAndStart() {
        StartEngine();
        OpenWindow();
        StartApp();
    }

    std::vector<std::string> PackageRanges() const {
        std::vector<std::string> ranges;
        for (const LoggedRequest& request : server.Requests("velmora.zip")) {
            if (const auto range = request.headers.Find("Range")) ranges.push_back(*range);
        }
        return ranges;
    }
};

TEST_F(DefaultGameStory, IsDownloadedThroughACutConnectionAndKeepsItsSaveAcrossAKillAndDevices) {
    server.SetConfig("config_default_game", R"({"firstopengame": [{"scheme": "velmora"}]})");
    // The connection breaks after 1000 bytes, so the download has to go on with "bytes=1000-".
    server.Inject({.route = "velmora.zip", .method = "GET", .kind = Fault::Cut, .value = 1000});
    // So that only the device's own copy can bring the save through the kill.
    server.Inject({.route = "CUpdateProfile", .kind = Fault::DropRequest, .times = Fault::kAlways});

    StartApp();
    Agree();
    ASSERT_TRUE(RunUntilPlaying());
    EXPECT_THAT(PackageRanges(), testing::Contains(testing::StartsWith("bytes=1000-")));
    // The game's night sky has taken the loading page's place.
    EXPECT_TRUE(RunUntil([&] { return robot.ColorAt({4, 640}).g < 0.5; }));
    ConnectFacebook();
    ASSERT_TRUE(RunUntilJs("window.connected"));
    for (int piece = 0; piece < 4; ++piece) ASSERT_NO_FATAL_FAILURE(DropAPiece());
    const int played = Score();
    // The kill must wait for this, since the cloud has no copy to fall back on.
    ASSERT_TRUE(RunUntil([&] { return ScoreOnDevice() >= played; }));
    Screenshot("default_game");
    EXPECT_EQ(ScoreInCloud(), 0);

    KillAndStart();
    server.ClearFaults();
    // From here on the list of requests covers the second start alone, which must not resume any
    // download.
    server.ClearRequests();
    ASSERT_TRUE(RunUntilPlaying());
    EXPECT_GE(Score(), played);
    EXPECT_THAT(PackageRanges(), testing::IsEmpty());
    ASSERT_TRUE(RunUntil([&] { return ScoreInCloud() >= played; }, 0.005));

    dataFolder = temp / "second";
    KillAndStart();
    // Set before Agree, so that the server takes this start for a second player, as the count of 2
    // below confirms.
    StorageManager::Instance().GetStorage<StorageCommon>().DeviceId.Set("another device");
    Agree();
    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_EQ(server.Players().size(), 2u);
    EXPECT_LT(Score(), played);
    // A mark that only this page carries. It is gone once the page has been loaded anew, so the
    // score read after that comes from the connected player's save and not from the guest's game.
    Js("window.isGuestsPage = true");
    ConnectFacebook();
    ASSERT_TRUE(RunUntilJs("!window.isGuestsPage && !!piece"));
    EXPECT_GE(Score(), played);
}

}  // namespace
}  // namespace brisko

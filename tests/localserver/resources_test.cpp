/*
 * Checks the resource side of the test server over real HTTP: the catalogue against the files it
 * names, the served files against those packaged in the app, the limits of its paths, and its
 * injected download faults. Tests ask for the catalogue through the API, then fetch by path with
 * Get or by full URL with Fetch, and compare digests and sizes.
 */
#include "platform/engine/resources.h"

#include <fmt/format.h>

#include "tests/localserver/api_test.h"

namespace brisko {
namespace {

class ResourceServerTest : public ApiTest {
protected:
    HttpResponse Get(const std::string& path, HttpHeaders headers = {}) {
        return Fetch({.url = server.ResourceUrl() + path, .headers = std::move(headers)});
    }

    // A missing or malformed file makes value() throw, which ends the test.
    static Json Packaged(const char* path) { return ParseJson(Resources::Read(path).value()).value(); }
};

TEST_F(ResourceServerTest, EverythingThatTheCatalogueNamesIsServed) {
    // 1025 bytes is one more than a KiB, so the listed size must round up: (1025 + 1023) / 1024 =
    // 2.
    server.AddGame(
        Make<pb::GameInfo>(R"({"Scheme":"extra","Version":"2.10.0","Icon":"icons/icon_home.png"})"),
        std::string(1025, 'z'));
    server.AddContent("extra", "level", "old");
    server.AddContent("extra", "level", "new");

    const auto list = Ask<pb::SGetGameList>(pb::CGetGameList());
    ASSERT_EQ(list.game_list_size(), 5);
    EXPECT_EQ(list.game_list(4).id(), 5u);
    int contents = 0;
    for (const pb::GameInfo& game : list.game_list()) {
        SCOPED_TRACE(game.scheme());
        // Dots in the version become underscores in the path, so 2.10.0 is fetched from
        // extra/2_10_0/.
        const std::string zip = Get(fmt::format("{}/{}/{}.zip", game.scheme(),
                                                ReplaceAll(game.version(), ".", "_"), game.zip_name()))
                                    .body;
        EXPECT_EQ(game.md5(), crypto::Md5Hex(zip));
        EXPECT_EQ(game.size(), (zip.size() + 1023) / 1024);
        EXPECT_EQ(Fetch({.url = game.icon()}).headers.Find("Content-Type"), "image/png");
        // The added game's archive is just a run of z, so it has no entry to look for. A zip keeps
        // entry names uncompressed, which lets a plain search find them.
        if (game.scheme() != "extra") {
            EXPECT_NE(zip.find(game.version() + "/index.html"), zip.npos);
        }
        for (const pb::DLCInfo& content : game.dlc_list()) {
            EXPECT_EQ(content.md5(), crypto::Md5Hex(Fetch({.url = content.url()}).body));
            ++contents;
        }
    }
    // Without this count the inner loop would also pass on empty lists.
    EXPECT_EQ(contents, 3);
}

TEST_F(ResourceServerTest, ItAgreesWithWhatShipsInsideTheApp) {
    const pb::GameInfo home = Ask<pb::SGetGameList>(pb::CGetGameList()).game_list(0);
    const Json shipped = Packaged("Config/gamelist.json")["gameList"];
    ASSERT_EQ(shipped.size(), 1u);
    EXPECT_TRUE(home.in_packet());
    EXPECT_EQ(shipped[0]["id"], home.id());
    EXPECT_EQ(shipped[0]["version"], home.version());
    EXPECT_EQ(shipped[0]["md5"], home.md5());
    EXPECT_EQ(crypto::Md5Hex(Resources::Read("StreamingAssets/home.zip").value()), home.md5());
    EXPECT_EQ(ParseJson(Get("android/Version.txt").body), Packaged("versionfile/Version.json"));

    const Json feed = Packaged("Configs/WaterfallConfig/waterfall.json")["waterfall"];
    for (const Json& row : feed) {
        EXPECT_EQ(Get("frontpage/" + row["frontPageKey"].get<std::string>() + ".jpg").status, 200) << row;
        EXPECT_EQ(Get("streaming/" + row["videoKey"].get<std::string>() + ".mp4").status, 200) << row;
    }
}

TEST_F(ResourceServerTest, PlayersCannotBeReachedThroughIt) {
    const std::string file = fmt::format("players%2F{}.json", LogIn().player_id());
    // A name with a space shows that paths are decoded, so the 404s below are not just a failure
    // to read %2F as a slash.
    server.SetResource("a b", "here");
    EXPECT_EQ(Get("a%20b").body, "here");
    EXPECT_EQ(Get("..%2F" + file).status, 404);
    EXPECT_EQ(Get(temp.Path().string() + "/server/" + file).status, 404);
}

TEST_F(ResourceServerTest, DownloadsCanBeCutStalledAndAnsweredWhole) {
    server.SetResource("file.zip", "0123456789");
    // Matching requests use up the faults in order. The HEAD matches neither, the first GET is cut
    // after 3 bytes, the second has its range ignored, and the third gets bytes 3 to 9.
    server.Inject({.route = ".zip", .method = "GET", .kind = Fault::Cut, .value = 3});
    server.Inject({.route = ".zip", .method = "GET", .kind = Fault::IgnoreRange});
    EXPECT_TRUE(Fetch({.method = "HEAD", .url = server.ResourceUrl() + "file.zip"}).IsSuccess());
    EXPECT_EQ(Get("file.zip").body, "012");
    EXPECT_EQ(Get("file.zip", {{"Range", "bytes=3-10"}}).body, "0123456789");
    EXPECT_EQ(Get("file.zip", {{"Range", "bytes=3-10"}}).body, "3456789");

    server.Inject({.kind = Fault::Stall, .value = 4});
    const HttpCall call = HttpClient::Instance().Send({.url = server.ResourceUrl() + "file.zip"});
    ASSERT_TRUE(RunUntil([&] { return call.Response().body == "0123"; }));
    server.Release();
    ASSERT_TRUE(RunUntil([&] { return call.IsDone(); }));
    EXPECT_EQ(call.Response().body, "0123456789");
}

}  // namespace
}  // namespace brisko

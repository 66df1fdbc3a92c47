/*
 * Takes a game's extra package through its life: offered in the catalogue, downloaded, unpacked
 * beside the game and served to its page, then replaced by a newer one. Commands are posted from
 * the page, and their results are checked both in the replies and on disk. A changed package
 * counts only after the catalogue has been fetched again, and unpacking needs a matching download
 * first.
 */
#include "gamehost/catalogue/game_paths.h"
#include "tests/gamecentre/bridge/bridge_test.h"
#include "tests/support/zip_builder.h"

namespace brisko {
namespace {

using testing::ElementsAre;

class ContentTest : public BridgeTest {
protected:
    ContentTest() {
        server.AddContent("console", "pack", BuildZip({{"pack/a.txt", "first"}, {"pack/old/b.txt", "B"}}));
        // A constructor cannot use the ASSERT macros, which return from the function, so a failure
        // here does not stop the test.
        EXPECT_TRUE(Play("console"));
    }

    void Offer(const std::vector<ZipEntry>& entries) {
        server.AddContent("console", "pack", BuildZip(entries));
        FetchCatalogue();
    }

    // The console's own package comes first in its list.
    void EditPack(const std::function<void(pb::DLCInfo&)>& edit) {
        // The package under test was added after the console's own, so it is the last entry.
        server.EditGame("console",
                        [&](pb::GameInfo& game) { edit(*game.mutable_dlc_list(game.dlc_list_size() - 1)); });
    }

    static std::string Progress(std::string_view error, std::string_view progress) {
        return fmt::format(R"(callbackDownloadDLC({{"error":"{}","id":"pack","progress":"{}"}}))", error,
                           progress);
    }

    // Lets the seconds pass until the page has been told that.
    void AwaitProgress(std::string_view error, std::string_view progress) {
        // JsonText turns the expected reply into a quoted script literal, so its inner quotes
        // survive.
        const std::string told = fmt::format("received.includes({})", JsonText(Progress(error, progress)));
        ASSERT_TRUE(RunUntil([&] { return Js(told) == "true"; }, 0.05)) << Js("received");
    }

    void Download() {
        Post("downloaddlc?id=pack");
        // The first reply says "0" as the download begins; "1.00" comes when it is complete.
        AwaitProgress("", "1.00");
        EXPECT_EQ(Heard().at(0), Progress("", "0"));
    }

    // The "result" of the command's reply.
    bool Ask(const std::string& command, const std::string& id = "pack") {
        Post(command + "?id=" + id);
        EXPECT_TRUE(RunUntilJs("received.length > 0"));
        return Heard().at(0).find(R"("result":true)") != std::string::npos;
    }

    std::optional<std::string> Content(const std::string& name) const {
        return ReadFile(folder / "assets/pack" / name);
    }

    const fs::path folder = GamePaths::Root() / "console/1.0.0";
};

TEST_F(ContentTest, IsDownloadedUnpackedServedAndReplacedByANewerPackage) {
    Download();
    EXPECT_TRUE(Ask("hasnewdlc"));
    EXPECT_TRUE(Ask("unzipdlc"));
    EXPECT_TRUE(Ask("isdlcfloderexist"));
    // Downloading alone does not make the package old news; unpacking does.
    EXPECT_FALSE(Ask("hasnewdlc"));
    const std::string fetch =
        "fetch('assets/pack/a.txt').then(reply => reply.text()).then(text => (window.text = text))";
    Js(fetch);
    EXPECT_TRUE(RunUntilJs("window.text == 'first'"));

    Offer({{"pack/a.txt", "second"}});
    EXPECT_TRUE(Ask("hasnewdlc"));
    EXPECT_FALSE(Ask("unzipdlc")) << "the zip on disk is the old one";
    EXPECT_TRUE(Ask("hasnewdlc"));

    Download();
    // Both requests leave in one script, so the second is sent before the first has been answered.
    // Both must succeed.
    Js("send('unzipdlc?id=pack'), send('unzipdlc?id=pack')");
    ASSERT_TRUE(RunUntilJs("received.length == 2"));
    EXPECT_THAT(Heard(), testing::Each(R"(callbackUnzipDLC({"result":true,"id":"pack"}))"));
    // The new package lacks this file, so unpacking replaces the folder and does not merge into
    // it.
    EXPECT_FALSE(Content("old/b.txt"));
    Js(fetch);
    EXPECT_TRUE(RunUntilJs("window.text == 'second'"));
}

TEST_F(ContentTest, AFailedUnpackKeepsTheOldContent) {
    Download();
    ASSERT_TRUE(Ask("unzipdlc"));
    // Counts files and folders below the game, so leftovers of a failed unpack show up as well.
    const auto files = [&] { return std::distance(fs::recursive_directory_iterator(folder), {}); };
    const auto before = files();
    // With the downloaded zip gone there is nothing to unpack.
    fs::remove(GamePaths::Root() / "console@pack");
    EXPECT_FALSE(Ask("unzipdlc"));

    // A wrong checksum, a path that climbs out, and a wrong top folder. The first two begin with a
    // good entry, so content written before the damage is found would show as "new".
    const std::vector<ZipEntry> damaged[] = {
        {{"pack/a.txt", "new"}, {.name = "pack/b.txt", .bytes = "B", .declaredCrc = 1}},
        {{"pack/a.txt", "new"}, {"../../escape.js", ""}},
        {{"another/a.txt", "new"}},
    };
    for (const auto& entries : damaged) {
        Offer(entries);
        Download();
        EXPECT_FALSE(Ask("unzipdlc"));
        EXPECT_TRUE(Ask("hasnewdlc"));
        EXPECT_EQ(Content("a.txt"), "first");
        EXPECT_EQ(files(), before);
    }
}

TEST_F(ContentTest, ProgressIsCompleteOnlyForAVerifiedDownload) {
    const std::vector<ZipEntry> large = {{"pack/a.txt", std::string(100'000, 'x')}};
    const auto size = static_cast<int64_t>(BuildZip(large).size());
    Offer(large);
    // At 36.7 per cent the page is told 0.37, so the value is rounded; one byte short must still
    // read 0.99, not 1.00.
    for (const auto& [bytes, progress] : {std::pair(size * 367 / 1000, "0.37"), {size - 1, "0.99"}}) {
        server.Inject({.route = "pack", .method = "GET", .kind = Fault::Stall, .value = bytes});
        Post("downloaddlc?id=pack");
        AwaitProgress("", progress);
        server.Release();
        AwaitProgress("", "1.00");
        // Empties the list, so that the next round cannot take this round's "1.00" for its own.
        Heard();
    }

    EditPack([](pb::DLCInfo& pack) { pack.set_md5("0123"); });
    FetchCatalogue();
    Post("downloaddlc?id=pack");
    AwaitProgress("Md5Error", "0.00");
    // Time for a late or repeated message to arrive: the error must be told once and stay the last
    // word.
    Advance(3, 0.1);
    const Texts heard = Heard();
    EXPECT_EQ(heard.back(), Progress("Md5Error", "0.00"));
    EXPECT_EQ(std::ranges::count(heard, heard.back()), 1);
    EXPECT_THAT(heard, testing::Not(testing::Contains(Progress("", "1.00"))));
}

TEST_F(ContentTest, AnIdMustBeOnePlainNameEvenWhenTheCatalogueListsIt) {
    // With this folder in place the odd ids lead to folders that exist, so a false answer is a
    // refusal and not a failed search.
    fs::create_directories(folder / "assets");
    for (const std::string id : {"..", ".", "", "../../1.0.0"}) {
        EditPack([&](pb::DLCInfo& pack) { pack.set_id(id); });
        FetchCatalogue();
        for (const char* command : {"isdlcfloderexist", "hasnewdlc", "unzipdlc"})
            EXPECT_FALSE(Ask(command, id)) << command << id;
        EXPECT_THAT(Send("downloaddlc?id=" + id), ElementsAre(testing::HasSubstr(R"("error":"error")")));
    }
    // A missing id comes back as null, not as an empty string.
    EXPECT_THAT(Send("downloaddlc"),
                ElementsAre(R"(callbackDownloadDLC({"error":"error","id":null,"progress":"0"}))"));
}

}  // namespace
}  // namespace brisko

/*
 * Checks path building, file listing, digests and scrambled streams against real files in the
 * fixture's temporary folder. Settings are put in place before the call that reads them, since the
 * download address and the scramble key come from there. Failures are covered beside the
 * successes, because sibling functions report them differently: some throw, one logs and returns
 * an empty list, and the digest gives nullopt.
 */
#include "framework/files/encrypt_stream.h"
#include "framework/files/file_path_tools.h"
#include "tests/support/engine_test.h"

namespace brisko {
namespace {

using FilePathTools::SearchOption;
using testing::ElementsAre;
using FilesTest = EngineTest;

TEST_F(FilesTest, PathsFollowTheDataFolderAndTheSettings) {
    Set("Res_Server_URL_Beta", "http://127.0.0.1:1/res/");
    EXPECT_EQ(FilePathTools::PersistentDataPath_Platform().string(),
              dataFolder.string() + "/DownLoad/android");
    EXPECT_EQ(FilePathTools::BundleDownloadPath(), "http://127.0.0.1:1/res/android");
}

TEST_F(FilesTest, ListsAndSelectsFiles) {
    temp.Write("in/a.meta", "");
    const fs::path own = temp.Write("in/b.txt", ""), nested = temp.Write("in/s/c.TXT", "");
    fs::create_directory_symlink(temp / "in", temp / "in/circle");
    // The link back to its own parent must not be followed, or the walk would not end. The .meta
    // file is left out, and files of subfolders come before those of the folder itself.
    EXPECT_THAT(FilePathTools::GetFiles(temp / "in"), ElementsAre(nested, own));
    EXPECT_THAT(FilePathTools::GetFiles(temp / "in", "txt$", SearchOption::TopDirectoryOnly),
                ElementsAre(own));
    // The pattern ignores case, so c.TXT counts as well as b.txt.
    EXPECT_EQ(FilePathTools::GetFiles(temp / "in", "txt$", SearchOption::AllDirectories).size(), 2u);
    // Backslashes become slashes before the result is returned, and a trailing slash does not stop
    // "a.zip/" from matching a pattern anchored at the end.
    EXPECT_THAT(
        FilePathTools::SelectEntries({"x\\Game.ZIP", "x/game.zip.meta", "a.zip/", "a.zip/b"}, R"(\.zip$)"),
        ElementsAre("x/Game.ZIP", "a.zip/"));

    EXPECT_THROW(FilePathTools::GetFiles(temp / "missing"), fs::filesystem_error);
    EXPECT_THROW(FileUtility::GetBytes(temp / "missing"), fs::filesystem_error);
    // The overload with a search option swallows the error that the plain one throws above.
    EXPECT_TRUE(FilePathTools::GetFiles(temp / "missing", "", SearchOption::AllDirectories).empty());
    EXPECT_TRUE(Logged("Get files failed from : "));
}

TEST_F(FilesTest, DigestsAFileOnAWorker) {
    EXPECT_EQ(FileUtility::GetFileMD5Async(temp.Write("abc", "abc")).get(),
              "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(FileUtility::GetFileMD5Async(temp / "missing").get(), std::nullopt);
}

TEST_F(FilesTest, StreamsScrambleWithTheSettingsKeyAndSpareTheCallersBytes) {
    Set("ScrambleKey", 0x20);
    std::string text = "abc";
    // The stream is a temporary, gone at the end of this statement and so before the file is read
    // back. Key 0x20 turns 'a' (0x61) into 'A' (0x41).
    EncryptFileStream(temp / "scrambled", std::ios::out).Write(text);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(FileUtility::GetBytes(temp / "scrambled"), "ABC");

    std::string buffer = "xxxxx";
    // A short read reports 3 and leaves the last two bytes of the buffer as they were.
    EXPECT_EQ(EncryptMemoryStream("ABC").Read(buffer), 3u);
    EXPECT_EQ(buffer, "abcxx");
}

}  // namespace
}  // namespace brisko

/*
 * Checks deletion and unpacking of game folders on a real file system: which names are accepted,
 * how links are treated, and how running folder jobs are stopped. The jobs matter because a late
 * write could bring back a folder that was just deleted.
 */
#include "gamehost/launch/zip_wrapper.h"

#include <thread>

#include "tests/gamehost/install_test.h"

namespace brisko {
namespace {

using ZipWrapperTest = InstallTest;

TEST_F(ZipWrapperTest, ANameThatIsNoPlainSegmentDeletesNothingAndIsNeverUnpacked) {
    MarkUnpacked(Puzzle("1.0.0"));
    Write("unrelase", "");
    for (const char* name : {"", ".", "..", "pzl/1.0.0", "../android/pzl"}) {
        EXPECT_FALSE(ZipWrapper::DeleteGameRes(name)) << name;
        // With version "." an empty name leads to the root itself, which exists and holds the file
        // written above, so the name has to be refused before any path is looked up.
        EXPECT_EQ(ZipWrapper::GetGameState({.version = ".", .zipName = name}), ZipState::NeedUnzip) << name;
    }
    EXPECT_EQ(ZipWrapper::GetGameState(Puzzle("1.0.0")), ZipState::Unzipped);

    EXPECT_TRUE(ZipWrapper::DeleteGameRes("pzl"));
    EXPECT_FALSE(fs::exists(GamePaths::Root() / "pzl"));
    // Deleting what is already gone counts as success.
    EXPECT_TRUE(ZipWrapper::DeleteGameRes("pzl"));
}

TEST_F(ZipWrapperTest, DeletingFollowsNoLink) {
    const fs::path precious = temp.Write("elsewhere/precious", "kept");
    Write("pzl/file", "");
    fs::create_directory_symlink(precious.parent_path(), GamePaths::Root() / "pzl/link");
    fs::create_directory_symlink(precious.parent_path(), GamePaths::Root() / "link");

    EXPECT_TRUE(ZipWrapper::DeleteGameRes("pzl"));
    // The trailing slash makes the system resolve the link to its target folder. The link itself
    // must go, and the target's content must stay.
    EXPECT_FALSE(ZipWrapper::DeleteFolder(GamePaths::Root() / "link/"));

    EXPECT_TRUE(fs::is_empty(GamePaths::Root()));
    EXPECT_EQ(ReadFile(precious), "kept");
}

TEST_F(ZipWrapperTest, WorkInAFolderIsEndedBeforeThatFolderIsTouchedAgain) {
    std::atomic<int> running = 0;
    const auto lastWords = [&](const fs::path& folder) {
        return FolderJob(GamePaths::Root() / folder, [&, folder](std::stop_token stop) {
            ++running;
            while (!stop.stop_requested()) std::this_thread::yield();
            // Written only once the stop is requested. A deletion that did not wait for the job to
            // end would find the folder back again.
            Write(folder / "late", "");
        });
    };
    const FolderJob inside = lastWords("pzl/1.0.0/assets");
    // "pzl2" merely begins like "pzl", so deleting "pzl" must leave this job running. Unpacking
    // into "pzl2" itself then ends it.
    const FolderJob unrelated = lastWords("pzl2");
    ASSERT_TRUE(RunUntil([&] { return running == 2; }));

    EXPECT_TRUE(ZipWrapper::DeleteGameRes("pzl"));

    EXPECT_EQ(inside.Error(), std::errc::operation_canceled);
    EXPECT_FALSE(fs::exists(GamePaths::Root() / "pzl"));
    EXPECT_FALSE(unrelated.IsDone());

    const FolderJob next =
        ZipWrapper::StartUnZip(Write("a.zip", BuildZip({{"file", "x"}})), GamePaths::Root() / "pzl2");
    EXPECT_EQ(unrelated.Error(), std::errc::operation_canceled);
    ASSERT_TRUE(RunUntil([&] { return next.IsDone(); }));
    EXPECT_FALSE(next.Error());
}

}  // namespace
}  // namespace brisko

/*
 * Runs one set of tests over two unzip functions, so that both must give the same files and the
 * same error codes. The tests build archives in memory, write them to a temporary folder, extract
 * them, and then look at the disk as well as at the result. A thrown std::system_error comes back
 * as its code and an empty code means success, so EXPECT_FALSE on a result asks for success.
 */
#include "platform/archive/unzip.h"

#include <gtest/gtest.h>

#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"
#include "tests/support/zip_builder.h"

namespace brisko {
namespace {

// The type is taken from archive::Unzip, so another reader fits only with the same signature.
struct Reader {
    const char* name;
    decltype(&archive::Unzip) unzip;
};

class UnzipTest : public testing::TestWithParam<Reader> {
protected:
    std::error_code Extract(std::string_view zip, const archive::UnzipOptions& options = {}) {
        return ExtractFile(temp.Write("a.zip", zip), options);
    }

    std::error_code ExtractFile(const fs::path& zip, const archive::UnzipOptions& options = {}) {
        try {
            GetParam().unzip(zip, out, options);
            return {};
        } catch (const std::system_error& error) {
            return error.code();
        }
    }

    TempFolder temp;
    // Built from temp, which must therefore be declared first. Extraction has to create both
    // folders itself unless a test makes them.
    fs::path out = temp / "games/out";
    const std::string large = std::string(700'000, 'x') + "end";
};

TEST_P(UnzipTest, ExtractsFilesAndFoldersButNotTheReservedName) {
    const std::string zip = BuildZip({{"1.0/index.html", "<html>"},
                                      {"1.0/a/b/large", large},
                                      {"1.0/c/b/empty", ""},
                                      {"1.0/a/größe 関.txt", "wide"},
                                      {"1.0/hollow/", "", ZipEntry::kFolder},
                                      {"./1.0\\back\\slash", "windows"},
                                      {"1.0/marker", ""},
                                      {"1.1/marker/inside", ""}});

    // The reserved name counts as a file and as a folder on the way: it drops 1.0/marker and also
    // 1.1/marker with what it holds. Backslashes separate folders, and the leading ./ disappears.
    ASSERT_FALSE(Extract(zip, {.reservedName = "marker"}));

    EXPECT_EQ(ReadFile(out / "1.0/index.html"), "<html>");
    EXPECT_EQ(ReadFile(out / "1.0/a/b/large"), large);
    EXPECT_EQ(ReadFile(out / "1.0/c/b/empty"), "");
    EXPECT_EQ(ReadFile(out / "1.0/a/größe 関.txt"), "wide");
    EXPECT_EQ(ReadFile(out / "1.0/back/slash"), "windows");
    EXPECT_TRUE(fs::is_directory(out / "1.0/hollow"));
    EXPECT_FALSE(fs::exists(out / "1.0/marker"));
    EXPECT_FALSE(fs::exists(out / "1.1/marker"));
}

TEST_P(UnzipTest, RefusesEntriesThatCouldReachOutside) {
    const fs::path escaped = temp / "games/escaped";
    const ZipEntry hostile[] = {{escaped, "x"},           {"../escaped", "x"},
                                {"a/../../escaped", "x"}, {"..\\escaped", "x"},
                                {"C:/escaped", "x"},      {"link", "../escaped", ZipEntry::kLink}};
    for (const ZipEntry& entry : hostile) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(Extract(BuildZip({entry})), std::errc::operation_not_permitted);
        EXPECT_FALSE(fs::exists(escaped));
        // fs::is_empty throws when the folder is missing, so a refusal must leave out in place
        // with nothing in it, not even the a of a/../../escaped.
        EXPECT_TRUE(fs::is_empty(out));
    }
}

TEST_P(UnzipTest, WritesNoMoreThanAnEntryDeclares) {
    EXPECT_TRUE(Extract(BuildZip({{.name = "bomb", .bytes = large, .declaredSize = 10}})));
    // The file may be missing or hold up to ten bytes; what matters is that the other 699,993 do
    // not land.
    EXPECT_LE(ReadFile(out / "bomb").value_or("").size(), 10u);
}

TEST_P(UnzipTest, FollowsNoLinkThatIsAlreadyThere) {
    const fs::path precious = temp.Write("elsewhere/precious", "kept");
    fs::create_directories(out);
    fs::create_directory_symlink(precious.parent_path(), out / "folder");
    fs::create_symlink(precious, out / "file");

    // A linked folder on the way is an error even with overwrite, but a link in the file's own
    // place is replaced, and its target keeps its content.
    EXPECT_TRUE(Extract(BuildZip({{"folder/precious", "lost"}}), {.overwrite = true}));
    EXPECT_FALSE(Extract(BuildZip({{"file", "new"}}), {.overwrite = true}));

    EXPECT_EQ(ReadFile(precious), "kept");
    EXPECT_EQ(ReadFile(out / "file"), "new");
}

TEST_P(UnzipTest, ReplacesAFileOnlyWhenAsked) {
    temp.Write("games/out/file", "old");
    EXPECT_EQ(Extract(BuildZip({{"file", "new"}})), std::errc::file_exists);
    EXPECT_EQ(ReadFile(out / "file"), "old");
}

TEST_P(UnzipTest, FailsOnADamagedArchive) {
    const std::string good = BuildZip({{"first", "1"}, {"second", large}});
    // A zip keeps its directory at the end, so the first half of a good one has lost it.
    const std::pair<const char*, std::string> cases[] = {
        {"no zip", "<html>404</html>"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"wrong checksum", BuildZip({{.name = "a", .bytes = "text", .declaredCrc = 1}})},
        {"smaller than declared", BuildZip({{.name = "b", .bytes = "text", .declaredSize = 99}})}};
    for (const auto& [name, zip] : cases) EXPECT_EQ(Extract(zip), std::errc::bad_message) << name;
    EXPECT_TRUE(ExtractFile(temp / "missing.zip"));
}

TEST_P(UnzipTest, ReportsAFailedWrite) {
    const fs::path zip = temp.Write("a.zip", BuildZip({{"large", large}}));
    // Set after the archive is on disk and one byte below the size of the content, so that the
    // extraction is what runs into it.
    const FileSizeLimit limit(large.size() - 1);
    EXPECT_EQ(ExtractFile(zip), std::errc::file_too_large);
}

TEST_P(UnzipTest, StopsWhenAsked) {
    std::stop_source stop;
    stop.request_stop();
    EXPECT_EQ(Extract(BuildZip({{"file", "x"}}), {.stop = stop.get_token()}), std::errc::operation_canceled);
    EXPECT_FALSE(fs::exists(out / "file"));
}

INSTANTIATE_TEST_SUITE_P(Both, UnzipTest,
                         testing::Values(Reader{"First", archive::Unzip},
                                         Reader{"Second", archive::UnzipWithSecondReader}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace brisko

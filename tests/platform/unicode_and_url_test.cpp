/*
 * Pins the text helpers to exact results: trimming and UTF-8 repair by character, regex matches
 * located by byte, and URLs and queries taken apart and rebuilt.
 */
#include <gtest/gtest.h>

#include "platform/text/regex.h"
#include "platform/text/unicode.h"
#include "platform/text/url.h"

namespace brisko {
namespace {

TEST(Unicode, WorksOnCharactersNotBytes) {
    // In UTF-8 the no-break space is C2 A0 and à is C3 A0, so a trim that judged single bytes
    // would cut the à in half.
    EXPECT_EQ(unicode::Trim("\u3000\t voil\u00e0\u00a0\n"), "voil\u00e0");
    EXPECT_EQ(unicode::Trim(" \n"), "");
    EXPECT_EQ(unicode::ToUtf16("a😀").size(), 3u);
    EXPECT_EQ(unicode::ToValidUtf8("\ufeff😀\xff!"), "\ufeff😀\ufffd!");
}

TEST(Regex, ReportsByteOffsets) {
    // With é and ü at two bytes and the emoji at four, y=22 begins at byte 14 although it is the
    // tenth character.
    const std::string text = "é😀 x=1 ü y=22";
    const auto matches = Regex(R"((\w)=(\d+))").Matches(text);
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(text.substr(matches[1].begin, matches[1].end - matches[1].begin), "y=22");
    EXPECT_EQ(matches[1].groups[2], "22");
    EXPECT_THROW(Regex("("), std::invalid_argument);
}

TEST(Url, QueriesSurviveARoundTripAndBrokenEscapesStay) {
    const QueryItems items = {{"a b", "1+1=2&é"}, {"empty", ""}};
    EXPECT_EQ(BuildQuery(items), "a%20b=1%2B1%3D2%26%C3%A9&empty=");
    EXPECT_EQ(ParseQuery(BuildQuery(items)), items);
    EXPECT_EQ(ParseQuery("&a=b=c+d&&e"), (QueryItems{{"a", "b=c d"}, {"e", ""}}));
    // A plus sign stays here, while ParseQuery above turns it into a space.
    EXPECT_EQ(PercentDecode("100% %zz+%41%4"), "100% %zz+A%4");
}

TEST(Url, SplitsIntoParts) {
    const Url url = Url::Parse("HTTP://user@Example.com:8080/a%20b?x=1#top").value();
    EXPECT_EQ(std::tie(url.scheme, url.host, url.port, url.path, url.query, url.fragment),
              std::make_tuple("http", "example.com", 8080, "/a%20b", "x=1", "top"));
    for (const char* text : {"", "a/b", "http://a:port/"}) EXPECT_FALSE(Url::Parse(text)) << text;
    for (const char* text : {"http://localhost", "http://127.0.0.2:1", "http://[::1]/"}) {
        EXPECT_TRUE(Url::Parse(text)->IsLoopback()) << text;
    }
    // What stands before the @ is user information; the host is the longer name after it.
    EXPECT_FALSE(Url::Parse("http://127.0.0.1@127.0.0.1.example.com/")->IsLoopback());
}

TEST(Url, FileUrlsNameTheirPath) {
    EXPECT_EQ(ToLocalPath(ToFileUrl("/a b/#1?.png")), "/a b/#1?.png");
    EXPECT_FALSE(ToLocalPath("http://host/a"));
}

}  // namespace
}  // namespace brisko

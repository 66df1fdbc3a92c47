/*
 * Feeds URLs to the bridge parser and compares the scheme, the command and the arguments it
 * returns. One table holds calls that must parse, the list after it those that must yield nothing.
 */
#include "gamehost/bridge/bridge_message.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

TEST(BridgeMessage, SplitsACallIntoSchemeCommandAndDecodedArguments) {
    // Arguments are split first and decoded afterwards, so %26 turns into an ampersand inside x
    // instead of ending it. A plus becomes a blank, the last of two equal names wins, an empty
    // piece is skipped, and a value starts after the first equals sign. Malformed escapes such as
    // %zz and %4 stay as written.
    const struct {
        const char* url;
        const char* path;
        decltype(BridgeMessage::Args) args;
    } cases[] = {
        {"home://requestTimestamp", "requestTimestamp", {}},
        {"home://login/?", "login", {}},
        {"home://a?x=%7B%22k%22%3A%22%C3%A9%26%2B%22%7D&y=a+b", "a", {{"x", R"({"k":"é&+"})"}, {"y", "a b"}}},
        {"home://a?x=1&&x=2&empty=&bare&sum=a=b",
         "a",
         {{"x", "2"}, {"empty", ""}, {"bare", ""}, {"sum", "a=b"}}},
        {"home://a?url=http://b/?c#d&odd=%zz%4", "a", {{"url", "http://b/?c#d"}, {"odd", "%zz%4"}}},
    };
    for (const auto& [url, path, args] : cases) {
        const auto message = BridgeMessage::Parse(url);
        ASSERT_TRUE(message) << url;
        EXPECT_EQ(std::tie(message->RawMessage, message->Scheme, message->Path, message->Args),
                  std::make_tuple(url, "home", path, args));
    }
    for (const char* url :
         {"", "home", "home:", "home:login", "home://", "home://?a=1", "://login", "a?b://c"})
        EXPECT_FALSE(BridgeMessage::Parse(url)) << url;
}

}  // namespace
}  // namespace brisko

/*
 * Checks how JSON text is turned into a record and back through the record's Members method, and
 * which text is refused.
 */
#include "platform/base/json.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

struct Sample {
    uint64_t id = 0;
    int small = 7;
    std::optional<std::vector<std::string>> tags;
    std::map<int, bool> flags;

    // One list serves both reading and writing, and its order is the order of the output.
    void Members(auto&& member) {
        member("id", id);
        member("small", small);
        member("tags", tags);
        member("flags", flags);
    }
};

TEST(Json, RecordsKeepMemberOrderAndExactIntegers) {
    const auto sample =
        ParseJsonAs<Sample>(R"({"flags":{"3":true},"other":1,"ID":18446744073709551615,"small":null})");
    ASSERT_TRUE(sample);
    EXPECT_EQ(JsonText(WriteJson(*sample)),
              R"({"id":18446744073709551615,"small":7,"tags":null,"flags":{"3":true}})");
}

TEST(Json, WhatDoesNotFitIsRefusedWhole) {
    for (const std::string& text :
         {std::string("{"), std::string("[]"), std::string(R"({"id":-1})"),
          std::string(R"({"small":3000000000})"), std::string(R"({"small":1.5})"),
          std::string(R"({"tags":"a"})"), std::string("{}\0x", 4),
          R"({"other":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"}) {
        EXPECT_FALSE(ParseJsonAs<Sample>(text)) << text.substr(0, 40);
    }
    EXPECT_TRUE(ParseJson(R"(["\")" + std::string(500, '[') + R"("])")) << "brackets in a text are not depth";
}

}  // namespace
}  // namespace brisko

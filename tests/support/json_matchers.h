// EXPECT_THAT(value, IsJson(R"([1, "two"])")), with a failure that shows both texts.
#pragma once

#include <gmock/gmock.h>

#include "platform/base/json.h"

namespace brisko {

inline auto IsJson(std::string_view text) {
    return testing::ResultOf([](const Json& value) { return JsonText(value); },
                             JsonText(ParseJson(text).value()));
}

}  // namespace brisko

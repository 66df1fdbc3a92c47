// The server's rules that a test may change.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace brisko {

struct Knobs {
    // A configuration module's groups, for the segmentation route.
    struct Segment {
        uint32_t playerGroup = 0;
        uint32_t version = 1;
        std::map<uint32_t, std::string> jsonByGroup;
    };

    int64_t tokenLifetimeMs = 7 * 86'400'000LL;
    uint32_t newPlayerCoins = 200;
    uint32_t newPlayerSpinCoins = 3;
    // The award id on which every spin lands, in place of a drawn one.
    std::optional<uint32_t> riggedAward;
    // The A/B group of every player; without it, each keeps the group that it asks for.
    std::optional<std::string> testGroup;
    std::map<std::string, Segment> segments;
    int32_t campaignTypeCode = 0;
};

}  // namespace brisko

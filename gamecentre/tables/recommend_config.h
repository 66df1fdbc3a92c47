// When a hosted game shows its recommendation bubble and its tips.
#pragma once

#include "gamecentre/tables/config_table.h"

namespace brisko::Config::Recommend {

// Reads the bubble and tip sheets in row order and pulls the bubble times out into a list of plain
// numbers.
struct RecommendBubble {
    int time = 0;

    void Members(auto&& member) { member("time", time); }
};

struct RecommendTips {
    int time = 0;
    std::string tip;

    void Members(auto&& member) {
        member("time", time);
        member("tip", tip);
    }
};

struct Sheets {
    static constexpr std::string_view kPath = "Configs/RecommendConfig/recommend";
    explicit Sheets(const Json& table)
        : RecommendBubbleList(ParseList<RecommendBubble>(table, "bubble")),
          RecommendTipsList(ParseList<RecommendTips>(table, "tips")) {
        // Runs after the initialisers have filled the lists. Order and duplicates are kept: rows
        // with times 30, 30 and 90 give 30, 30, 90.
        for (const RecommendBubble& bubble : RecommendBubbleList) BubbleTimeList.push_back(bubble.time);
    }

    std::vector<RecommendBubble> RecommendBubbleList;
    std::vector<RecommendTips> RecommendTipsList;
    std::vector<int> BubbleTimeList;
};
using RecommendConfigManager = ConfigTable<Sheets>;

}  // namespace brisko::Config::Recommend

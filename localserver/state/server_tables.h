// The sheets of the app's feature tables that rule the server, with the columns it needs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brisko {

struct ServerTables {
    struct Mission {
        std::string id;
        uint32_t category = 0, coins = 0, spinCoins = 0;

        void Members(auto&& member) {
            member("missionId", id);
            member("category", category);
            member("reward", coins);
            member("spinCoin", spinCoins);
        }
    };

    struct Gift {
        std::string id;
        uint32_t month = 0;  // 0 for every month.
        uint32_t type = 0, coins = 0, spinCoins = 0, days = 0;

        void Members(auto&& member) {
            member("signInGiftId", id);
            member("month", month);
            member("type", type);
            member("quantity", coins);
            member("spinCoin", spinCoins);
            member("signInDays", days);
        }
    };

    struct Price {
        uint32_t coins = 0;
        void Members(auto&& member) { member("price", coins); }
    };

    struct Prize {
        std::string name;
        uint32_t id = 0, count = 0;
        uint32_t weight = 1;  // Its share of the draws; the app does not read this column.

        void Members(auto&& member) {
            member("name", name);
            member("awardId", id);
            member("param", count);
            member("weight", weight);
        }
    };

    struct Grant {
        uint32_t quantity = 0;
        void Members(auto&& member) { member("quantity", quantity); }
    };

    // Throws if a packaged table is missing or malformed.
    static ServerTables Packaged();

    // Takes over the sheets that `text` holds; all of them or, with false, none.
    bool Overlay(std::string_view text);

    std::vector<Mission> missions;
    std::vector<Gift> gifts;
    std::vector<Price> makeUpPrices;  // For the month's first make-up, its second, and so on.
    std::vector<Prize> firstDayPrizes;
    std::vector<Prize> otherDayPrizes;
    std::vector<Grant> vipGrant;  // Coins, then spin coins.

    void Members(auto&& member) {
        member("mission", missions);
        member("signinmonth", gifts);
        member("signinmakeupprice", makeUpPrices);
        member("display_first_day", firstDayPrizes);
        member("display_other_day", otherDayPrizes);
        member("vip_reward", vipGrant);
    }
};

}  // namespace brisko

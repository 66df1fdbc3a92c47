// The sign-in gifts and make-up prices. The calendar shows what the server says, not these.
#pragma once

#include "gamecentre/tables/config_table.h"

namespace brisko::Config::SignIn {

// Reads the monthly gift sheet and the make-up price sheet, and indexes gifts by id and prices by
// makeupTime.
struct SignInMonth {
    int id = 0;
    int month = 0;
    std::string signInGiftId;
    int type = 0;
    int quantity = 0;
    int spinCoin = 0;
    int signInDays = 0;

    void Members(auto&& member) {
        member("id", id);
        member("month", month);
        member("signInGiftId", signInGiftId);
        member("type", type);
        member("quantity", quantity);
        member("spinCoin", spinCoin);
        member("signInDays", signInDays);
    }
};

struct SignInMakeUpPrice {
    int makeupTime = 0;
    int price = 0;

    void Members(auto&& member) {
        member("makeupTime", makeupTime);
        member("price", price);
    }
};

struct Sheets {
    static constexpr std::string_view kPath = "Configs/SignInConfig/signin";
    explicit Sheets(const Json& table)
        : SignInMonthList(ParseList<SignInMonth>(table, "signinmonth")),
          SignInMakeUpPriceList(ParseList<SignInMakeUpPrice>(table, "signinmakeupprice")) {}

    std::vector<SignInMonth> SignInMonthList;
    // Keyed by the row's own id, not by month, so rows of several months share the map as long as
    // their ids differ. It must stay declared after SignInMonthList, which it reads while being
    // initialised.
    std::map<int, SignInMonth> SignInMonthDictionary = IndexBy(SignInMonthList, &SignInMonth::id);
    std::vector<SignInMakeUpPrice> SignInMakeUpPriceList;
    // Two rows with makeupTime 2 and prices 50 and 80 leave only the 80 here; the list keeps both.
    std::map<int, SignInMakeUpPrice> SignInMakeUpPriceDictionary =
        IndexBy(SignInMakeUpPriceList, &SignInMakeUpPrice::makeupTime);
};
using SignInConfigManager = ConfigTable<Sheets>;

}  // namespace brisko::Config::SignIn

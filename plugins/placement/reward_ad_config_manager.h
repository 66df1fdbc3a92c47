// The rewarded-ad table and its rows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/manager.h"

namespace brisko::Corvane::Config::RewardAd {

// A row visited through Members, which pairs each table key with a reference to its field; a
// renamed key must match the JSON.
struct Bonus {
    int Id = 0, Rewardid = 0;
    std::string Type;
    int Min = 0, Max = 0;
    std::string Image;

    void Members(auto&& member) {
        member("Id", Id);
        member("Rewardid", Rewardid);
        member("Type", Type);
        member("Min", Min);
        member("Max", Max);
        member("Image", Image);
    }
};

struct Common {
    int Id = 0, UserGroup = 0;

    void Members(auto&& member) {
        member("Id", Id);
        member("UserGroup", UserGroup);
    }
};

struct ConfigRewardAd {
    int Id = 0, PlaceId = 0, UserGroup = 0, ShowInterval = 0, LimitPerDay = 0;
    // Within this struct the name Bonus means this list of numbers, not the row type above.
    std::vector<int> Bonus, BonusWeight, LimitPerDayCoeffect;
    int Arg1 = 0;

    void Members(auto&& member) {
        member("Id", Id);
        member("PlaceId", PlaceId);
        member("UserGroup", UserGroup);
        member("ShowInterval", ShowInterval);
        member("LimitPerDay", LimitPerDay);
        member("Bonus", Bonus);
        member("BonusWeight", BonusWeight);
        member("LimitPerDayCoeffect", LimitPerDayCoeffect);
        member("Arg1", Arg1);
    }
};

struct Country {
    int Id = 0;
    std::string Code;

    void Members(auto&& member) {
        member("Id", Id);
        member("Code", Code);
    }
};

// Nothing for a sheet that the table lacks.
template <class Row>
using Sheet = std::optional<std::vector<Row>>;

// Each sheet is optional, which keeps a missing sheet apart from an empty one: the first is
// nullopt, the second a vector without rows. Code must test a sheet before it walks the rows.
struct RewardAdTable {
    Sheet<Common> CommonList;
    Sheet<ConfigRewardAd> ConfigRewardAdList, ConfigRewardAdPayList;
    Sheet<Bonus> BonusList;
    Sheet<Country> CountryList;

    void Members(auto&& member) {
        // The sheet keys are lower case, unlike the field keys inside the rows.
        member("common", CommonList);
        member("configrewardad", ConfigRewardAdList);
        // Has the same row type as the sheet before it, so a new column in ConfigRewardAd applies
        // to both.
        member("configrewardadpay", ConfigRewardAdPayList);
        member("bonus", BonusList);
        member("country", CountryList);
    }
};

// Inherits the table, so the sheets are read directly from the manager. References to rows do not
// outlive the next successful InitConfig.
class RewardAdConfigManager : public Manager<RewardAdConfigManager>, public RewardAdTable {
public:
    // Replaces every sheet. A text that does not fit throws JsonMismatch and changes nothing.
    void InitConfig(std::string_view configJson);
    Sheet<ConfigRewardAd> GetrewardAdConfigs() const { return std::nullopt; }
};

}  // namespace brisko::Corvane::Config::RewardAd

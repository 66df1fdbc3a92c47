// The rows of the ad, bonus and boost tables. Fields are named as the tables name them.
#pragma once

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace brisko {
namespace Corvane::Config {

// Members hands each field to the visitor with its table key, by reference, so one list can serve
// to read a row or to write it. A field missing from that list would be invisible to such code.
// The numbers start at 0.
struct AdConfig {
    int ADSettingMaxCount = 0, ADSettingLevel = 0, ADMinInterval = 0, ADRewardLevel = 0, ShowAds = 0,
        ShowReward = 0;

    void Members(auto&& member) {
        member("ADSettingMaxCount", ADSettingMaxCount);
        member("ADSettingLevel", ADSettingLevel);
        member("ADMinInterval", ADMinInterval);
        member("ADRewardLevel", ADRewardLevel);
        member("ShowAds", ShowAds);
        member("ShowReward", ShowReward);
    }
};

struct AdRewardConfig {
    int Id = 0, PlaceId = 0;
    std::string Desc;
    int ShowInterval = 0, LimitPerDay = 0;
    // Nothing here holds these lists to one length, so code that pairs Bonus with BonusWeight has
    // to check that itself.
    std::vector<int> Bonus, BonusWeight, LimitPerDayCoEffect;

    void Members(auto&& member) {
        member("Id", Id);
        member("PlaceId", PlaceId);
        member("Desc", Desc);
        member("ShowInterval", ShowInterval);
        member("LimitPerDay", LimitPerDay);
        member("Bonus", Bonus);
        member("BonusWeight", BonusWeight);
        // The key has a capital E in CoEffect, unlike the similar key of the rewarded-ad table;
        // the spellings are not interchangeable.
        member("LimitPerDayCoEffect", LimitPerDayCoEffect);
    }
};

struct AdSettingConfig {
    int Id = 0, PlaceId = 0;
    std::string Desc;
    int ShowInterval = 0, ShowAfterNewBee = 0;

    void Members(auto&& member) {
        member("Id", Id);
        member("PlaceId", PlaceId);
        member("Desc", Desc);
        member("ShowInterval", ShowInterval);
        member("ShowAfterNewBee", ShowAfterNewBee);
    }
};

// A row without fields, which still offers Members so that generic code can visit it like the
// others.
struct BonusConfig {
    void Members(auto&&) {}
};

struct BonusLimitConfig {
    int Id = 0;
    std::string Type;
    int Limit = 0, Life = 0;

    void Members(auto&& member) {
        member("Id", Id);
        member("Type", Type);
        member("Limit", Limit);
        member("Life", Life);
    }
};

// Order turns a negative Index into the largest int for sorting: 3 stays 3, while -1 becomes
// 2147483647 and lands behind the other boosts. Rows that share an Index compare equal, so only a
// stable sort keeps their table order.
struct BoostConfig {
    int Id = 0;
    std::string Name;
    int Duration = 0, UnlockLevel = 0, CostDiamond = 0, BuyCount = 0;
    std::string DescCn, Image;
    int CanBuy = 0;
    std::string Desc;
    bool IsFreeinTutorial = false;
    int InitAmount = 0, Index = 0;

    // A boost without an index comes last.
    int Order() const { return Index < 0 ? std::numeric_limits<int>::max() : Index; }

    void Members(auto&& member) {
        member("Id", Id);
        member("Name", Name);
        member("Duration", Duration);
        member("UnlockLevel", UnlockLevel);
        member("CostDiamond", CostDiamond);
        member("BuyCount", BuyCount);
        member("DescCn", DescCn);
        member("Image", Image);
        member("CanBuy", CanBuy);
        member("Desc", Desc);
        member("IsFreeinTutorial", IsFreeinTutorial);
        member("InitAmount", InitAmount);
        member("Index", Index);
    }
};

}  // namespace Corvane::Config

using AdRewardModel = Corvane::Config::AdRewardConfig;
using AdSettingModel = Corvane::Config::AdSettingConfig;

// The inherited Members visits the six plain settings only. The two maps are not part of it and
// have to be filled separately.
struct AdConfigModel : Corvane::Config::AdConfig {
    std::map<int, AdSettingModel> adSettingConfigs;
    std::map<int, AdRewardModel> adRewardConfigs;
};

}  // namespace brisko

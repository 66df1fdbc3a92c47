// The rows of the ad configuration. The client only passes them on to the games, as WriteJson gives them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brisko::adconfig {

// What a row leaves out reaches the games as null.
using List = std::optional<std::vector<int>>;
using Text = std::optional<std::string>;

// The int fields start at 0 and have no empty state, so a row that is written out carries a number
// for them. A List or Text can also be null, which is not the same as an empty list or an empty
// text.
struct Common {
    int id = 0;
    List userGroup;
    int adRewardLevel = 0;
    int adSettingLevel = 0;
    int adOpenTime = 0;
    int adsMinInterval = 0;

    // Hands each field to the visitor along with its JSON name, so that one list serves both
    // reading and writing. The fields are passed as mutable references, which is why the method is
    // not const.
    void Members(auto&& member) {
        member("Id", id);
        member("UserGroup", userGroup);
        member("AdRewardLevel", adRewardLevel);
        member("AdSettingLevel", adSettingLevel);
        member("AdOpenTime", adOpenTime);
        member("AdsMinInterval", adsMinInterval);
    }
};

struct ConfigRewardAd {
    int id = 0;
    List userGroup;
    int placeId = 0;
    int showInterval = 0;
    int limitPerDay = 0;
    List bonus;
    List bonusWeight;
    List limitPerDayCoeffect;
    int arg1 = 0;
    Text remark;

    // A new field needs a line here as well as its declaration above, or the visitor never sees
    // it.
    void Members(auto&& member) {
        member("Id", id);
        member("UserGroup", userGroup);
        member("PlaceId", placeId);
        member("ShowInterval", showInterval);
        member("LimitPerDay", limitPerDay);
        member("Bonus", bonus);
        member("BonusWeight", bonusWeight);
        member("LimitPerDayCoeffect", limitPerDayCoeffect);
        member("Arg1", arg1);
        member("Remark", remark);
    }
};

struct ConfigInterstitialAd {
    int id = 0;
    List userGroup;
    int placeId = 0;
    Text desc;
    int isOpen = 0;

    void Members(auto&& member) {
        member("Id", id);
        member("UserGroup", userGroup);
        member("PlaceId", placeId);
        member("Desc", desc);
        member("IsOpen", isOpen);
    }
};

struct Bonus {
    int id = 0;
    int rewardid = 0;
    Text type;
    int min = 0;
    int max = 0;
    Text image;
    int isGold = 0;

    void Members(auto&& member) {
        member("Id", id);
        // The JSON name has a small i, unlike PlaceId or GroupId; respelling it would change the
        // name under which the games get the value.
        member("Rewardid", rewardid);
        member("Type", type);
        member("Min", min);
        member("Max", max);
        member("Image", image);
        member("IsGold", isGold);
    }
};

struct Country {
    int id = 0;
    Text code;

    void Members(auto&& member) {
        member("Id", id);
        member("Code", code);
    }
};

// Describes a segment for the backend; the client reads only which groups exist.
struct Rules {
    Text groupName;
    // HasGroup compares this field alone, and several rows may share a value since the search
    // stops at the first match.
    int groupId = 0;
    Text dataKey;
    Text comparison;
    Text dataType;
    Text dataValue;

    void Members(auto&& member) {
        member("GroupName", groupName);
        member("GroupId", groupId);
        member("DataKey", dataKey);
        // "operator" is a C++ keyword, so the member cannot take the JSON name.
        member("Operator", comparison);
        member("DataType", dataType);
        member("DataValue", dataValue);
    }
};

}  // namespace brisko::adconfig

// The daily grant of VIP members.
#pragma once

#include "gamecentre/tables/config_table.h"

namespace brisko::Config::VipReward {

// Reads the VIP grant rows, where the position in the list, not the id or rewardType, decides
// which is the Brisko coin reward and which the spin coin reward.
struct CfgVipReward {
    int id = 0;
    int rewardType = 0;
    int quantity = 0;

    void Members(auto&& member) {
        member("id", id);
        member("rewardType", rewardType);
        member("quantity", quantity);
    }
};

struct Sheets {
    static constexpr std::string_view kPath = "Configs/VipRewardConfig/vipreward";
    explicit Sheets(const Json& table) : VipRewardList(ParseList<CfgVipReward>(table, "vip_reward")) {}

    std::vector<CfgVipReward> VipRewardList;
    std::map<int, CfgVipReward> VipRewardDictionary = IndexBy(VipRewardList, &CfgVipReward::id);

    // A row that the table lacks grants nothing.
    CfgVipReward BriskoCoinReward() const { return RowAt(0); }
    CfgVipReward SpinCoinReward() const { return RowAt(1); }
    // A default row has quantity 0, so callers need no check: with one row in the sheet, RowAt(0)
    // returns it and RowAt(1) returns zeros.
    CfgVipReward RowAt(size_t index) const {
        return index < VipRewardList.size() ? VipRewardList[index] : CfgVipReward();
    }
};
using VipRewardConfigManager = ConfigTable<Sheets>;

}  // namespace brisko::Config::VipReward

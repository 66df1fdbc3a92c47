// The vocabulary of the ads stack: ad types, and the unit that providers, hub and facade pass around.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace brisko::Adaptix {

enum class AD_Type { Unknown, Interstitial, RewardVideo, CrossPromotion, Banner, OfferWall, Mrec, Count };
enum class AD_Event_Type { Impression, Click };
enum class AD_PlayingProgress { Idle, Playing, Rewarded };

struct AdsUnitDefine {
    std::string GetKey() const { return m_PluginParam + "@" + m_PluginName; }

    std::string m_PluginParam;  // may be the SDK's key: never log it
    std::string m_PluginName;
    std::string m_Placement;
    AD_Type m_Type = AD_Type::Unknown;
    // Whether it leaves its ready list once it has been played.
    bool m_DestorySelf = true;
    // Units rank by floor, then by weight.
    float m_EcpmFloor = 0;
    int m_Weight = 0;
    // On a finished rewarded unit: the viewer has earned the reward.
    bool m_Need_Reward = false;

    // Offer walls only.
    std::function<void(bool)> show_pre_callback;
    std::function<void(bool)> show_post_callback;
    int m_wait_request_millisecond = 0;
};

// Units are told apart by identity. May be null.
using AdsUnit = std::shared_ptr<AdsUnitDefine>;

inline AdsUnit MakeAdsUnit(AdsUnitDefine define) {
    return std::make_shared<AdsUnitDefine>(std::move(define));
}

struct PreloadAdsParam {
    std::string m_Placement;
    AD_Type m_Type = AD_Type::Unknown;
};

}  // namespace brisko::Adaptix

// The messages between the layer and native plug-ins, and their text forms.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/ads/ads_unit_define.h"
#include "session/social/sdk_error.h"
#include "session/social/service_provider.h"

namespace brisko::Adaptix {

struct MessageBase {
    void Clear() { *this = {}; }

    int msg = 0;  // one of Constants::kMessageType*
    std::string pluginId;
    std::string context;
    std::optional<SDKError> error;
};

struct MSGAdsUnit : MessageBase {
    AdsUnit adsUnit;
};
struct MSGAdsLoaded : MSGAdsUnit {};
struct MSGAdsWatched : MSGAdsUnit {};
struct MSGAdsPlayFinished : MSGAdsUnit {};
struct MSGAdsAvailabilityChanged : MSGAdsUnit {
    bool newAvailability = false;
};
struct MSGNetworkStatusChanged : MessageBase {
    int newStatus = 0;
};

struct RETPluginArray {
    std::vector<PluginDefine> allPlugins;
};
struct RETAdsUnitArray {
    std::vector<AdsUnit> units;
};

namespace Util {

// Empty text has no parts.
std::vector<std::string> DecodeNativeMessage(std::string_view message);
std::vector<std::string> DecodeStructString(std::string_view text);
std::string EncodeStructString(const std::vector<std::string>& parts);

// The bounds may come in either order. Rounds up.
int Float01MapToInteger(float value01, int aInclusive, int bInclusive);
// Drops every character beyond the basic plane.
std::string RemoveEmojiFromString(std::string_view text);

}  // namespace Util
}  // namespace brisko::Adaptix

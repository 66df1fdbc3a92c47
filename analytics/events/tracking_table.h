// Which named events also go to Firebase analytics and to the attribution service.
#pragma once

#include <string>

namespace brisko {

struct ThirdPartyTrackingConfig {
    std::string eventName;
    bool enableAdjust = false;
    bool enableFirebase = false;
    std::string adjustEventToken;
};

// Adds the product's rows to BIManager, with the tokens of the setting "AdjustEventTokens".
void RegisterTrackingTable();

}  // namespace brisko

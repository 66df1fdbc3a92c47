// The backend's client configuration, kept unread for the hosted games to ask for.
#pragma once

#include <string>

#include "framework/core/manager.h"

namespace brisko {

class AdLogicModel : public Manager<AdLogicModel> {
public:
    // Asks once; there is no retry.
    void GetRemotoConfig();

    // Empty until a reply has arrived.
    const std::string& ADRemoteConfigOriginJson() const { return json_; }

private:
    std::string json_;
};

}  // namespace brisko

// Asks the platform for the advertising identifier, and remembers it.
#pragma once

#include <string>

#include "framework/core/manager.h"
#include "platform/services/device_services.h"

namespace brisko {

class SystemInfomation : public Manager<SystemInfomation> {
public:
    // Does not wait for the answer.
    void RequestADID() {
        AdvertisingIdService::Current().Request(Guard([this](std::optional<std::string> id) {
            if (id) adid_ = std::move(*id);
        }));
    }

    // Empty until the platform has delivered one.
    static const std::string& GetADID() { return Instance().adid_; }

private:
    std::string adid_;
};

}  // namespace brisko

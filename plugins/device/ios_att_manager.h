// Keeps the state of the app-tracking consent flow, which only iOS shows.
#pragma once

#include <string_view>

#include "framework/core/manager.h"

namespace brisko {

enum class NeedTrackingType { Null, NEED, ALREADY };

class iOSATTManager : public Manager<iOSATTManager> {
public:
    static constexpr const char* KEY_ATT_REQUEST_ALREADY = "ATTREQUESTALREADY";
    static constexpr const char* KEY_ATT_FORBID = "ATTFORBIDKeyVersion2";
    static constexpr const char* KEY_ATT_STATE_VALUE = "ATTSTATEVALUE";

    void AutoTracking();
    void SetForbidAutoModeState(bool forbid);
    NeedTrackingType GetNeedTrackingAuthorizationType() const { return NeedTrackingType::Null; }
    // Fetches the state file, whose address is the setting ATTStateURL, and stores its text.
    Routine RequestATTState();

    void OnATTAccepted(std::string_view message);
    void OnATTRefused(std::string_view message);
};

}  // namespace brisko

// What analytics needs of the outside SDKs' wrappers. The plug-in layer plugs each in once its wrapper
// exists. Both are called on the main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace brisko {

class IFirebaseTracker {
public:
    virtual ~IFirebaseTracker() = default;

    // The wrapper's own TrackEvent.
    virtual void TrackEvent(const std::string& name, int64_t secondsInUTC, const std::string& info) = 0;
    // An analytics event without parameters.
    virtual void LogEvent(const std::string& name) = 0;
    // A report to crash reporting.
    virtual void LogException(const std::string& type, const std::string& message) = 0;
};

class IAttributionTracker {
public:
    virtual ~IAttributionTracker() = default;

    virtual void TrackEventWithToken(const std::string& token) = 0;
    virtual void SetPartnerParameter(const std::string& key, const std::string& value) = 0;
};

}  // namespace brisko

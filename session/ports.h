// What the session needs from the layers above it.
#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisko {

namespace Adaptix {
class IUserLogin;
class UserLoginDispatcher;
}  // namespace Adaptix

// The analytics queue. `type` is a pb::BiEventCommon::CommonGameEventType. Plugged by analytics.
class ISessionAnalytics {
public:
    virtual ~ISessionAnalytics() = default;
    virtual void SendCommonGameEvent(int type, const std::vector<std::string>& texts) = 0;
    virtual void SendCommonEvent(int type, const std::map<std::string, std::string>& extras) = 0;
    // `protocol` names the request or push type.
    virtual void SendException(const std::exception& error, std::string_view protocol) = 0;
    // A failure that is no exception and belongs to no request, so it makes no crash report.
    virtual void SendErrorEvent(const std::string& type, const std::string& message) = 0;
};

// The A/B group and the configuration hub. Plugged by analytics.
class ISessionConfiguration {
public:
    virtual ~ISessionConfiguration() = default;
    virtual std::string GetGroups() = 0;
    virtual void SetGroupId(const std::string& id) = 0;
    virtual void OnLoginSuccess() = 0;
};

// The attribution plug-in. Plugged by the plug-in layer, and only while there is one.
class ISessionAttribution {
public:
    struct Data {
        std::string trackerName, network, campaign, adgroup, creative, clickLabel;
    };

    virtual ~ISessionAttribution() = default;
    virtual void TrackEvent(const std::string& eventId, int64_t secondsInUTC, const std::string& info) = 0;
    virtual std::string GetTrackeeID() = 0;
    virtual std::string GetIdfa() = 0;
    virtual std::string InviteCode() = 0;
    virtual std::optional<Data> AttributionData() = 0;
    virtual void SetSessionParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetPushToken(const std::string& token) = 0;
};

// The social login services. Plugged by the plug-in layer.
class ILoginServices {
public:
    // Either may be null.
    struct Service {
        Adaptix::IUserLogin* login = nullptr;
        Adaptix::UserLoginDispatcher* dispatcher = nullptr;
    };

    virtual ~ILoginServices() = default;
    virtual Service Facebook() = 0;
    virtual Service Apple() = 0;
    virtual bool IsAppleSignInSupported() = 0;
};

}  // namespace brisko

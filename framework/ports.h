// What the framework needs from the layers above it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brisko {

// The common block of the cloud save. Plugged by the session.
class ICommonStorage {
public:
    virtual ~ICommonStorage() = default;

    // False until the blocks are registered; nothing else is called before that.
    virtual bool IsReady() const = 0;

    virtual uint64_t PlayerId() const = 0;
    virtual std::string DeviceId() const = 0;
    virtual void SetDeviceId(const std::string& id) = 0;
    virtual std::string Locale() const = 0;
    virtual void SetLocale(const std::string& locale) = 0;
    virtual void SetOrigLocale(const std::string& locale) = 0;
    virtual std::optional<std::string> Extension(const std::string& key) const = 0;
    virtual void SetExtension(const std::string& key, const std::string& value) = 0;

    // The plugged block once it is ready, else null.
    static ICommonStorage* IfReady();
};

// The reachability that the API client sampled last. Plugged by the session.
class INetworkState {
public:
    virtual ~INetworkState() = default;
    // 0 not reachable, 1 through the carrier, 2 through a local network.
    virtual int Reachability() const = 0;
};

// What the native bridge knows of the device. Plugged by the session.
class INativeDevice {
public:
    virtual ~INativeDevice() = default;
    virtual std::string DeviceType() const = 0;
};

// Where the user's consent is reported. Plugged by analytics.
class IConsentReporter {
public:
    virtual ~IConsentReporter() = default;
    virtual void OnPrivacyAccepted() = 0;
};

// The activity that hosts the app on Android; absent anywhere else.
class IHostActivity {
public:
    virtual ~IHostActivity() = default;
    virtual void Call(const std::string& method, const std::vector<std::string>& args) = 0;
};

}  // namespace brisko

// What the app asks of the attribution service, which tells where an install came from.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brisko {

struct Attribution {
    std::string adid;
    std::string network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    std::optional<double> costAmount;
    std::string costCurrency;
};

// Callbacks come on the main thread.
class AttributionSdk {
public:
    enum class Environment { Sandbox, Production };
    enum class Verbosity { Verbose, Info, Silent };

    // How the upload of an event or of a session went.
    struct Delivery {
        std::string message;
        std::string timestamp;
        std::string adid;
        std::string eventToken;
        std::string callbackId;
        std::string jsonResponse;
        bool willRetry = false;
    };

    struct Options {
        std::string appToken;
        Environment environment = Environment::Sandbox;
        Verbosity verbosity = Verbosity::Silent;
        bool sendInBackground = false;
        bool bufferEvents = false;
        bool openDeferredLinks = false;
        double startDelaySeconds = 0;

        std::function<void(const std::string&)> onLog;
        std::function<void(const Delivery&)> onEventSuccess, onEventFailure, onSessionSuccess,
            onSessionFailure;
        std::function<void(const std::string& url)> onDeferredLink;
        std::function<void(const Attribution&)> onAttributionChanged;
    };

    struct AdRevenue {
        std::string source;
        double amount = 0;
        std::string currency;
        int impressions = 0;
        std::optional<std::string> network, adUnit, placement;
    };

    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static AttributionSdk& Current();
    virtual ~AttributionSdk() = default;

    virtual void Start(Options options) = 0;
    virtual void TrackEvent(const std::string& token, const Parameters& partnerParameters) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    virtual void AddPartnerParameter(const std::string& key, const std::string& value) = 0;
    virtual void AddCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetPushToken(const std::string& token) = 0;

    // The service's own id for this device, and the advertising identifier. Either may be empty.
    virtual std::string DeviceId() const = 0;
    virtual std::string AdvertisingId() const = 0;
    // A tracker's link is this and its token.
    virtual std::string TrackerBaseUrl() const = 0;
};

}  // namespace brisko

// The small services of a phone: advertising identifier, deep links, telemetry, store review, vibrator.
// Callbacks and signals come on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/signal.h"

namespace brisko {

class AdvertisingIdService {
public:
    static AdvertisingIdService& Current();
    virtual ~AdvertisingIdService() = default;

    // Answers in a later frame, with nothing when there is no identifier to be had.
    virtual void Request(std::function<void(std::optional<std::string>)> onDone) = 0;
};

class DeepLinkService {
public:
    struct Link {
        std::string uri;
        std::string rawQuery;
        std::vector<std::pair<std::string, std::string>> query;  // decoded
    };

    static DeepLinkService& Current();
    virtual ~DeepLinkService() = default;

    // The link that opened the app is held back until someone listens.
    virtual void Listen(std::function<void(const Link&)> onActivated) = 0;
};

class PerformanceTuner {
public:
    static PerformanceTuner& Current();
    virtual ~PerformanceTuner() = default;

    // Gives a status code, 0 for success.
    virtual int Start() = 0;

    // With the name of the request.
    Signal<const std::string&> uploaded;
};

class ReviewService {
public:
    struct Outcome {
        std::string error;   // the error's name; empty on success
        std::string ticket;  // of a request
    };
    using Callback = std::function<void(const Outcome&)>;

    static ReviewService& Current();
    virtual ~ReviewService() = default;

    virtual void RequestFlow(Callback onDone) = 0;
    virtual void LaunchFlow(const std::string& ticket, Callback onDone) = 0;
};

// Times are milliseconds. A pattern alternates off and on; a repeat of -1 plays it once.
class Vibrator {
public:
    static Vibrator& Current();
    virtual ~Vibrator() = default;

    // Names the API level, as in "Android OS 10 / API-29 (build)".
    virtual std::string OperatingSystem() const = 0;
    // Throws when the device can't be reached.
    virtual void Connect() = 0;

    // The plain buzz that needs no connection.
    virtual void Buzz() = 0;
    virtual void Vibrate(int64_t duration) = 0;
    virtual void PlayPattern(const std::vector<int64_t>& timings, int repeat) = 0;
    // From API level 26 on. Strengths run from 0 to 255.
    virtual void PlayWaveform(const std::vector<int64_t>& timings, const std::vector<int>& strengths,
                              int repeat) = 0;
};

}  // namespace brisko

// A phone's small services on a desktop.
#pragma once

#include "platform/services/device_services.h"
#include "platform/services/stand_in.h"

namespace brisko {

// A desktop has no advertising identifier.
class AdvertisingIdStandIn final : public AdvertisingIdService, public StandIn {
public:
    // Empty until a test sets it, and then a request is answered with nothing.
    std::optional<std::string> id;

    void Request(std::function<void(std::optional<std::string>)> onDone) override {
        Record("Request");
        Answer(std::move(onDone), id);
    }
};

// The link comes from the command line.
class DeepLinkStandIn final : public DeepLinkService, public StandIn {
public:
    // Used for the launch link and for links that a test opens while the app runs.
    void Open(const std::string& uri);
    void Listen(std::function<void(const Link&)> onActivated) override;

private:
    Signal<const Link&> activated_;
};

class PerformanceTunerStandIn final : public PerformanceTuner, public StandIn {
public:
    // What Start returns; 0 is success.
    int status = 0;

    void Upload(std::string requestName) {
        // The name is captured by value because the signal is raised after Upload has returned.
        Later([=, this] { uploaded(requestName); });
    }
    int Start() override {
        Record("Start");
        return status;
    }
};

class ReviewStandIn final : public ReviewService, public StandIn {
public:
    // A request fails unless this is replaced, while a launch succeeds by default, as its error is
    // empty. To take the app through both steps, clear the error here and set a ticket.
    Outcome request{.error = "StoreNotFound"};
    Outcome launch;

    void RequestFlow(Callback onDone) override {
        Record("RequestFlow");
        Answer(std::move(onDone), request);
    }
    void LaunchFlow(const std::string& ticket, Callback onDone) override {
        Record("LaunchFlow", ticket);
        Answer(std::move(onDone), launch);
    }
};

class VibratorStandIn final : public Vibrator, public StandIn {
public:
    // Keeps the "API-" form that the interface describes. Level 33 is above 26, where waveforms
    // begin, so code that reads the level from this text can take the PlayWaveform path.
    std::string operatingSystem = "Desktop / API-33 (stand-in)";

    std::string OperatingSystem() const override { return operatingSystem; }
    void Connect() override { Record("Connect"); }
    void Buzz() override { Record("Buzz"); }
    void Vibrate(int64_t duration) override { Record("Vibrate", duration); }
    // Nothing is played, so a repeat other than -1 starts no loop that would need stopping.
    void PlayPattern(const std::vector<int64_t>& timings, int repeat) override {
        Record("PlayPattern", timings, repeat);
    }
    void PlayWaveform(const std::vector<int64_t>& timings, const std::vector<int>& strengths,
                      int repeat) override {
        Record("PlayWaveform", timings, strengths, repeat);
    }
};

}  // namespace brisko

// Starts the performance telemetry library and logs its uploads.
#pragma once

#include "platform/services/device_services.h"
#include "plugins/core/providers.h"

namespace brisko::Adaptix {

class APTPlugin final : public IServiceProvider {
public:
    // Only the first call counts.
    void Initialize();
    void DisposePlugin(std::string_view) override { throw NotImplemented("DisposePlugin"); }

    PerformanceTuner& Tuner() const { return tuner_; }

private:
    PerformanceTuner& tuner_ = PerformanceTuner::Current();
    bool init_ = false;
};

}  // namespace brisko::Adaptix

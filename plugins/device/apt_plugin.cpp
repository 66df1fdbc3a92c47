/*
 * Starts the performance tuner once, however often it is asked, and from then on logs the name of
 * each telemetry upload it reports.
 */
#include "plugins/device/apt_plugin.h"

#include <utility>

#include "framework/core/debug_util.h"

namespace brisko::Adaptix {

void APTPlugin::Initialize() {
    if (std::exchange(init_, true)) return;
    DebugUtil::Log("[APTPlugin] Android Performance Tuner started with code: {}", tuner_.Start());
    tuner_.uploaded.Add([](const std::string& request) {
        DebugUtil::Log("[APTPlugin] Telemetry uploaded with request name: {}", request);
    });
}

}  // namespace brisko::Adaptix

// Whether the machine has a network.
#pragma once

#include <optional>
#include <string_view>

namespace brisko {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

class Reachability {
public:
    // What the system reports. Unknown counts as reachable, and so does a backend on loopback, which
    // lets the app run on a machine with no network.
    static NetworkReachability Current(std::string_view backendUrl);

    // Replaces the answer for the life of the current engine; nothing gives it back to the system.
    static void Override(std::optional<NetworkReachability> reachability);
};

}  // namespace brisko

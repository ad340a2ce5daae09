#pragma once

#include <optional>

namespace bopli {

// Whether the device has a network connection: some interface other than loopback is up and
// has an address. The answer is cached for a second of real time, as asking the system walks
// every interface. Tests pin the answer with SetOverride.
class Network {
public:
    static constexpr double kCacheSeconds = 1;

    static bool IsReachable();
    // A fixed answer instead of the system's; none goes back to asking the system.
    static void SetOverride(std::optional<bool> reachable);

    // What the system says now, uncached.
    static bool QueryInterfaces();
};

}  // namespace bopli

/*
 * Answers from the override first, then from the cached answer while it is fresh, and otherwise
 * asks the platform again: the browser's online flag, or a walk over the system's interfaces.
 * IsReachable and SetOverride share one cache, held in a function-local static.
 */
#include "engine/net/Network.h"

#include <chrono>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#endif

namespace bopli {

namespace {

using Clock = std::chrono::steady_clock;

struct Cache {
    std::optional<bool> override;
    std::optional<bool> answer;
    Clock::time_point askedAt;
};

Cache& State() {
    static Cache cache;
    return cache;
}

}  // namespace

#ifdef __EMSCRIPTEN__
// The browser's word: navigator.onLine.
bool Network::QueryInterfaces() {
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
}
#else
bool Network::QueryInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool reachable = false;
    for (const ifaddrs* entry = list; entry && !reachable; entry = entry->ifa_next) {
        const bool up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
        const bool loopback = entry->ifa_flags & IFF_LOOPBACK;
        // An interface can be listed without an address; AF_UNSPEC then fails the family test
        // below.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        reachable = up && !loopback && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    return reachable;
}
#endif

bool Network::IsReachable() {
    Cache& cache = State();
    if (cache.override)
        return *cache.override;
    const Clock::time_point now = Clock::now();
    // Asked at 10.0 s, the answer serves a call at 10.4 s and is renewed by one at 11.0 s; a
    // failed query's false is kept as long.
    if (!cache.answer || now - cache.askedAt >= std::chrono::duration<double>(kCacheSeconds)) {
        cache.answer = QueryInterfaces();
        cache.askedAt = now;
    }
    return *cache.answer;
}

void Network::SetOverride(std::optional<bool> reachable) {
    State().override = reachable;
}

}  // namespace bopli

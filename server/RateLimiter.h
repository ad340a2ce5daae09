#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace bopli::server {

// A token bucket per client: `perSecond` requests a second on average, up to `burst` at once.
// A rate of zero lets everything through.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double perSecond, double burst);

    bool Allow(const std::string& client, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens;
        Clock::time_point updated;
    };

    void ForgetIdle(Clock::time_point now);

    double m_perSecond;
    double m_burst;
    std::mutex m_mutex;
    std::unordered_map<std::string, Bucket> m_buckets;
};

}  // namespace bopli::server

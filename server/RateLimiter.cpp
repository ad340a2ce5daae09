/*
 * Refills each client's bucket lazily: no timer runs, and Allow credits the tokens earned since
 * that client's last call before spending one. Idle buckets are swept only once the map is large.
 */
#include "server/RateLimiter.h"

#include <algorithm>

namespace bopli::server {

namespace {

constexpr std::size_t kMaxClients = 100000;

}  // namespace

// A burst below 1 could never hold the whole token a request costs.
RateLimiter::RateLimiter(double perSecond, double burst)
    : m_perSecond(perSecond), m_burst(std::max(burst, 1.0)) {}

bool RateLimiter::Allow(const std::string& client, Clock::time_point now) {
    if (m_perSecond <= 0)
        return true;
    std::lock_guard lock(m_mutex);
    if (m_buckets.size() >= kMaxClients)
        ForgetIdle(now);
    auto [it, added] = m_buckets.try_emplace(client, Bucket{m_burst, now});
    Bucket& bucket = it->second;
    const double elapsed = std::chrono::duration<double>(now - bucket.updated).count();
    // At 2 a second and a burst of 5, an empty bucket holds 3 after 1.5 seconds and 5 after ten.
    bucket.tokens = std::min(m_burst, bucket.tokens + elapsed * m_perSecond);
    bucket.updated = now;
    if (bucket.tokens < 1)
        return false;
    bucket.tokens -= 1;
    return true;
}

// Buckets that have refilled completely hold nothing worth keeping.
void RateLimiter::ForgetIdle(Clock::time_point now) {
    const auto refill = std::chrono::duration<double>(m_burst / m_perSecond);
    std::erase_if(m_buckets,
                  [&](const auto& entry) { return now - entry.second.updated >= refill; });
}

}  // namespace bopli::server

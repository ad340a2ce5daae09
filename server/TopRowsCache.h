#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include "server/LeaderboardStore.h"

namespace bopli::server {

// The top rows of each ordering as JSON text, shared by every list answer and read again from
// the store once they are older than `maxAge` (zero: on every request). While one request
// reads them again, the others answer with the rows they have.
class TopRowsCache {
public:
    using Clock = std::chrono::steady_clock;

    TopRowsCache(LeaderboardStore& store, int count, Clock::duration maxAge);

    std::shared_ptr<const std::string> Get(Ordering ordering);
    // The rows when they are young enough, without reading the store; none otherwise.
    std::shared_ptr<const std::string> GetFresh(Ordering ordering);

private:
    struct Entry {
        std::shared_ptr<const std::string> json;
        Clock::time_point readAt;
    };

    std::shared_ptr<const std::string> Read(Ordering ordering);

    LeaderboardStore& m_store;
    int m_count;
    Clock::duration m_maxAge;
    std::mutex m_mutex;
    std::mutex m_reading;
    std::array<Entry, 3> m_entries;
};

}  // namespace bopli::server

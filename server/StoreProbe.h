#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "server/LeaderboardStore.h"
#include "server/RequestHandler.h"

namespace bopli::server {

// Asks the store whether it answers, at an interval on a thread of its own, and tells the
// handler, whose /healthz reports it.
class StoreProbe {
public:
    StoreProbe(LeaderboardStore& store, RequestHandler& handler,
               std::chrono::milliseconds interval);
    ~StoreProbe();
    StoreProbe(const StoreProbe&) = delete;
    StoreProbe& operator=(const StoreProbe&) = delete;

private:
    void Run();

    LeaderboardStore& m_store;
    RequestHandler& m_handler;
    std::chrono::milliseconds m_interval;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace bopli::server

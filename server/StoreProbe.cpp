/*
 * Pings the store at a fixed interval on a background thread, passes each result to the handler
 * and logs only when the answer changes.
 */
#include "server/StoreProbe.h"

#include "server/ServerLog.h"

namespace bopli::server {

// `m_thread` is declared last, so the members `Run` uses exist before it starts.
StoreProbe::StoreProbe(LeaderboardStore& store, RequestHandler& handler,
                       std::chrono::milliseconds interval)
    : m_store(store), m_handler(handler), m_interval(interval), m_thread([this] { Run(); }) {}

StoreProbe::~StoreProbe() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void StoreProbe::Run() {
    bool reachable = true;
    std::unique_lock lock(m_mutex);
    // Waits before the first ping; a stop request ends the wait early.
    while (!m_wake.wait_for(lock, m_interval, [this] { return m_stopping; })) {
        lock.unlock();
        const bool now = m_store.Ping();
        if (now != reachable)
            ServerLog::Info("{}", now ? "the store answers again" : "the store does not answer");
        reachable = now;
        m_handler.ReportStore(now);
        lock.lock();
    }
}

}  // namespace bopli::server

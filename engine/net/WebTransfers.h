#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/net/WebClient.h"

namespace bopli {

class MainThreadQueue;

// The engine's web requests, all on one network thread of their own that drives every transfer
// at once (curl's multi interface): a slow or stalled server holds up only its own requests,
// never the workers that load the assets, nor a frame. Answers reach the main thread's queue.
// The thread starts with the first request. Made through Engine::System, for the current engine.
class WebTransfers : public EngineSystem {
public:
    WebTransfers();
    // Ends the transfers still in flight at once, without answers.
    ~WebTransfers() override;

    // Main thread only: `done` runs there, in a later frame.
    void Start(WebRequest request, std::function<void(WebResponse)> done);
    // Requests started whose answer has not been handed over yet.
    std::size_t pending() const { return m_done.size(); }

private:
    void Run();
    void Deliver(std::uint64_t id, WebResponse response);

    MainThreadQueue& m_mainThread;
    CURLM* m_multi = nullptr;  // the thread's; the main thread only wakes it
    std::mutex m_mutex;
    std::vector<std::pair<std::uint64_t, WebRequest>> m_incoming;
    bool m_stopping = false;
    std::thread m_thread;
    std::uint64_t m_nextId = 0;
    std::unordered_map<std::uint64_t, std::function<void(WebResponse)>> m_done;
};

}  // namespace bopli

/*
 * Carries requests to a network thread and their answers back. Start files the callback under a
 * new id and queues the request; Run takes the queue, drives the transfers through curl and posts
 * each result with its id; Deliver then finds the callback on the main thread. The callbacks
 * themselves never cross to the network thread, so the mutex guards just m_incoming and
 * m_stopping.
 */
#include "engine/net/WebTransfers.h"

#include <map>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/net/CurlTransfer.h"

namespace bopli {

namespace {

// How long the thread sleeps in curl when nothing happens; new requests wake it at once.
constexpr int kPollMilliseconds = 1000;

}  // namespace

WebTransfers::WebTransfers() : m_mainThread(Engine::Current().mainThread()) {
    InitializeCurl();
    m_multi = curl_multi_init();
}

WebTransfers::~WebTransfers() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    if (m_thread.joinable()) {
        // Without the wake-up, the join could wait out a poll of up to kPollMilliseconds.
        curl_multi_wakeup(m_multi);
        m_thread.join();
    }
    curl_multi_cleanup(m_multi);
}

void WebTransfers::Start(WebRequest request, std::function<void(WebResponse)> done) {
    const std::uint64_t id = ++m_nextId;
    m_done.emplace(id, std::move(done));
    if (!m_multi) {
        Deliver(id, WebResponse{false, 0, {}, "cannot start web transfers"});
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_incoming.emplace_back(id, std::move(request));
    }
    if (!m_thread.joinable())
        m_thread = std::thread([this] { Run(); });
    curl_multi_wakeup(m_multi);
}

void WebTransfers::Deliver(std::uint64_t id, WebResponse response) {
    const auto it = m_done.find(id);
    if (it == m_done.end())
        return;
    // Taken out of the map before the call, since the callback may call Start, whose emplace can
    // rehash m_done and invalidate the iterator.
    std::function<void(WebResponse)> done = std::move(it->second);
    m_done.erase(it);
    done(std::move(response));
}

void WebTransfers::Run() {
    CURLM* multi = m_multi;
    std::map<CURL*, std::pair<std::uint64_t, std::unique_ptr<CurlTransfer>>> active;
    auto post = [this](std::uint64_t id, WebResponse response) {
        m_mainThread.Post([this, id, response = std::move(response)]() mutable {
            Deliver(id, std::move(response));
        });
    };
    for (;;) {
        std::vector<std::pair<std::uint64_t, WebRequest>> incoming;
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping)
                break;
            // The swap keeps the lock short: curl handles are set up after it is released.
            incoming.swap(m_incoming);
        }
        for (auto& [id, request] : incoming) {
            auto transfer = std::make_unique<CurlTransfer>(std::move(request));
            CURL* handle = transfer->handle();
            if (!handle || curl_multi_add_handle(multi, handle) != CURLM_OK) {
                post(id, WebResponse{false, 0, {}, "cannot start a web request"});
                continue;
            }
            active.emplace(handle, std::make_pair(id, std::move(transfer)));
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            // Handle and result are copied first, as removing the handle invalidates the message.
            CURL* handle = message->easy_handle;
            const CURLcode code = message->data.result;
            curl_multi_remove_handle(multi, handle);
            const auto it = active.find(handle);
            if (it == active.end())
                continue;
            post(it->second.first, it->second.second->Finish(code));
            active.erase(it);
        }
        curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    // Handles leave the multi handle before the map's destruction cleans them up, the order curl
    // requires.
    for (auto& [handle, transfer] : active)
        curl_multi_remove_handle(multi, handle);
}

}  // namespace bopli

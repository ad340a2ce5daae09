#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace bopli::test {

// A plain-HTTP server on a loopback port that answers every request in one bad way: a huge body
// (with its length declared, or in chunks without one), no answer at all until released, or a
// dropped connection. Huge bodies are streamed, so they cost the server no memory.
class HostileServer {
public:
    enum class Behaviour { HugeDeclared, HugeChunked, Stall, Drop };
    static constexpr std::size_t kHugeBytes = 200 << 20;

    explicit HostileServer(Behaviour behaviour, std::size_t hugeBytes = kHugeBytes);
    // Lets held requests go without an answer, then joins every thread.
    ~HostileServer();
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    // "http://127.0.0.1:PORT"
    std::string address() const;
    // Requests read so far.
    int requests() const { return m_requests; }
    // Stalled requests still held open.
    int held() const { return m_held; }
    // Stalled requests whose client hung up before being released.
    int hangUps() const { return m_hangUps; }
    // Held requests, and later ones, are answered at once (HTTP 200, "{}").
    void Release() { m_released = true; }

private:
    void Accept();
    void Serve(int connection);
    void SendHuge(int connection, bool declared) const;
    void Hold(int connection);

    Behaviour m_behaviour;
    std::size_t m_hugeBytes;
    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_released{false};
    std::atomic<int> m_requests{0};
    std::atomic<int> m_held{0};
    std::atomic<int> m_hangUps{0};
    std::thread m_acceptor;
    std::mutex m_mutex;
    std::vector<std::thread> m_connections;
};

}  // namespace bopli::test

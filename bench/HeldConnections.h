#pragma once

// Connections that cost a server without asking much of it: idle keep-alive connections and
// slow senders that trickle a header line every two seconds and never finish it.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string_view>
#include <thread>
#include <vector>

namespace bopli {

inline void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

inline int ConnectLoopback(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0)
        close(fd);
    return -1;
}

inline bool SendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// Holds `idle` connections, half of them after one answered request (kept alive), half
// silent since they connected; and `slow` senders, reconnected when the server cuts them off.
class HeldConnections {
public:
    HeldConnections(int port, int idle, int slow) : m_port(port) {
        static constexpr std::string_view kRequest = "GET /healthz HTTP/1.1\r\nHost: bench\r\n\r\n";
        for (int i = 0; i < idle; ++i) {
            const int fd = ConnectLoopback(port);
            if (fd < 0)
                break;
            m_idle.push_back(fd);
            if (i % 2 == 0 && SendAll(fd, kRequest)) {
                char answer[512];
                pollfd readable{.fd = fd, .events = POLLIN, .revents = 0};
                if (poll(&readable, 1, 5000) == 1)
                    (void)recv(fd, answer, sizeof answer, 0);
            }
        }
        for (int i = 0; i < slow; ++i)
            m_slow.push_back(-1);
        m_trickler = std::thread([this] { Trickle(); });
    }
    ~HeldConnections() {
        m_running = false;
        m_trickler.join();
        for (int fd : m_idle)
            close(fd);
        for (int fd : m_slow)
            if (fd >= 0)
                close(fd);
    }
    HeldConnections(const HeldConnections&) = delete;
    HeldConnections& operator=(const HeldConnections&) = delete;

    int idle() const { return static_cast<int>(m_idle.size()); }
    long slowReconnects() const { return m_reconnects; }

private:
    void Trickle() {
        while (m_running) {
            for (int& fd : m_slow) {
                if (fd >= 0 && !SendAll(fd, "X-Slow: 1\r\n")) {
                    close(fd);
                    fd = -1;
                    ++m_reconnects;
                }
                if (fd < 0) {
                    fd = ConnectLoopback(m_port);
                    if (fd >= 0)
                        SendAll(fd, "GET /healthz HTTP/1.1\r\nHost: bench\r\n");
                }
            }
            for (int i = 0; i < 20 && m_running; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    int m_port;
    std::vector<int> m_idle;
    std::vector<int> m_slow;
    std::atomic<bool> m_running{true};
    std::atomic<long> m_reconnects{0};
    std::thread m_trickler;
};

}  // namespace bopli

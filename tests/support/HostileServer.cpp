/*
 * Listens on a loopback port and misbehaves towards each client in the one way chosen at
 * construction. An acceptor thread waits for connections and gives each its own thread, which
 * reads the whole request, counts it, answers through SendHuge or Hold or not at all, and closes
 * the socket. The atomic flags and counters are how the test's thread and these threads talk to
 * each other. Shutdown sets m_stopping, wakes the acceptor through a pipe and then joins the
 * threads.
 */
#include "support/HostileServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace bopli::test {

namespace {

constexpr int kHoldPollMs = 20;
constexpr std::size_t kHugeBlock = 64 << 10;

bool SendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error return; otherwise SIGPIPE would end the test process.
        const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// Reads the request's head and as much body as it declares; false when the client went away.
bool ReadRequest(int connection) {
    std::string request;
    char buffer[4096];
    std::size_t headEnd = std::string::npos;
    while (headEnd == std::string::npos) {
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0)
            return false;
        request.append(buffer, static_cast<std::size_t>(got));
        headEnd = request.find("\r\n\r\n");
    }
    std::size_t length = 0;
    // Without the header, find gives npos, which is not below headEnd, and length stays 0. The 16
    // skips "Content-Length: " itself.
    if (const std::size_t at = request.find("Content-Length: "); at < headEnd)
        length = std::strtoul(request.c_str() + at + 16, nullptr, 10);
    // Body bytes that came along with the head count first: 120 bytes received with headEnd at 96
    // leave 20 of body, so a declared length of 50 needs 30 more.
    for (std::size_t body = request.size() - headEnd - 4; body < length;) {
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0)
            return false;
        body += static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace

HostileServer::HostileServer(Behaviour behaviour, std::size_t hugeBytes)
    : m_behaviour(behaviour), m_hugeBytes(hugeBytes) {
    m_listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(m_listener, 64) != 0 ||
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        pipe(m_wake) != 0)
        throw std::runtime_error("hostile server: cannot listen on loopback");
    m_port = ntohs(address.sin_port);
    // Started last, because Accept uses the listener and the pipe as soon as it runs.
    m_acceptor = std::thread([this] { Accept(); });
}

HostileServer::~HostileServer() {
    // Set before the wake byte is written, so that the acceptor finds it true when poll returns.
    m_stopping = true;
    [[maybe_unused]] const ssize_t woken = write(m_wake[1], "x", 1);
    // The acceptor is joined first; after that nothing adds to m_connections and the loop can walk
    // it.
    m_acceptor.join();
    for (std::thread& connection : m_connections)
        connection.join();
    close(m_listener);
    close(m_wake[0]);
    close(m_wake[1]);
}

std::string HostileServer::address() const {
    return "http://127.0.0.1:" + std::to_string(m_port);
}

void HostileServer::Accept() {
    pollfd watched[2] = {{m_listener, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
    while (!m_stopping) {
        // poll has no timeout, so the wake pipe is what ends an idle wait. A wake without a new
        // connection goes back to the loop condition.
        if (poll(watched, 2, -1) <= 0 || !(watched[0].revents & POLLIN))
            continue;
        const int connection = accept(m_listener, nullptr, nullptr);
        if (connection < 0)
            continue;
        std::lock_guard lock(m_mutex);
        m_connections.emplace_back([this, connection] {
            Serve(connection);
            close(connection);
        });
    }
}

void HostileServer::Serve(int connection) {
    if (!ReadRequest(connection))
        return;
    // Counted once fully read and before any answer, so a client that leaves halfway through its
    // request is not counted.
    ++m_requests;
    switch (m_behaviour) {
        case Behaviour::HugeDeclared:
        case Behaviour::HugeChunked:
            SendHuge(connection, m_behaviour == Behaviour::HugeDeclared);
            break;
        case Behaviour::Stall:
            Hold(connection);
            break;
        case Behaviour::Drop:
            // Nothing is sent; the connection's thread closes the socket on return.
            break;
    }
}

void HostileServer::SendHuge(int connection, bool declared) const {
    const std::string head =
        declared ? "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(m_hugeBytes) +
                       "\r\nConnection: close\r\n\r\n"
                 : "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
    if (!SendAll(connection, head))
        return;
    const std::string block(kHugeBlock, 'x');
    for (std::size_t sent = 0; sent < m_hugeBytes && !m_stopping;) {
        // The last block is cut to fit: 100000 bytes go out as 65536 and then 34464.
        const std::size_t bytes = std::min(kHugeBlock, m_hugeBytes - sent);
        char size[32];
        // A chunk starts with its size in hex, so a full block is announced as "10000".
        std::snprintf(size, sizeof size, "%zx\r\n", bytes);
        if ((!declared && !SendAll(connection, size)) ||
            !SendAll(connection, std::string_view(block).substr(0, bytes)) ||
            (!declared && !SendAll(connection, "\r\n")))
            return;
        sent += bytes;
    }
    // The zero-sized chunk marks the end of a chunked body; a declared length needs no end mark.
    if (!declared)
        SendAll(connection, "0\r\n\r\n");
}

void HostileServer::Hold(int connection) {
    ++m_held;
    pollfd watched{connection, POLLIN, 0};
    while (!m_stopping && !m_released) {
        char byte = 0;
        // The short poll timeout lets the loop notice m_stopping and m_released within about 20
        // ms. A readable socket that yields no byte means the client hung up; a byte that does
        // arrive is discarded and the wait goes on.
        if (poll(&watched, 1, kHoldPollMs) > 0 && recv(connection, &byte, 1, MSG_DONTWAIT) <= 0) {
            ++m_hangUps;
            --m_held;
            return;
        }
    }
    // When the loop ended through m_stopping alone, the client gets no answer.
    if (m_released)
        SendAll(connection, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
    --m_held;
}

}  // namespace bopli::test

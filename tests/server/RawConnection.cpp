/*
 * Exchanges raw bytes with a loopback server over a TCP socket, and takes HTTP answers apart.
 * Received bytes gather in a buffer until one whole answer is there; what follows it stays for the
 * next read, so answers to several requests sent at once come out one by one. Waiting for the
 * close reads from the same socket but drops the bytes, so answers still wanted must be read
 * before it.
 */
#include "RawConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace bopli::test {

namespace {

using Clock = std::chrono::steady_clock;

// Never negative, because poll takes a negative timeout as a wait without end.
int MillisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<long long>(left.count(), 0));
}

}  // namespace

RawConnection::RawConnection(int port) : m_fd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (m_fd < 0 || connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot connect to port " + std::to_string(port));
}

RawConnection::~RawConnection() {
    close(m_fd);
}

bool RawConnection::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error instead of a SIGPIPE that would end the test process.
        const ssize_t sent = send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::string RawConnection::ReadAnswer(double seconds) {
    // One deadline covers the whole answer, so a server that trickles bytes does not extend it.
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(seconds));
    for (;;) {
        const std::size_t headerEnd = m_received.find("\r\n\r\n");
        if (headerEnd != std::string::npos) {
            // Without a Content-Length in the header, the answer ends at the blank line.
            std::size_t length = 0;
            const std::size_t field = m_received.find("Content-Length: ");
            if (field != std::string::npos && field < headerEnd)
                length = std::stoul(m_received.substr(field + 16));
            // The 4 is the blank line's "\r\n\r\n": with headerEnd 60 and a length of 5, the
            // answer takes 69 bytes.
            if (m_received.size() >= headerEnd + 4 + length) {
                std::string answer = m_received.substr(0, headerEnd + 4 + length);
                m_received.erase(0, answer.size());
                return answer;
            }
        }
        pollfd readable{.fd = m_fd, .events = POLLIN, .revents = 0};
        if (poll(&readable, 1, MillisecondsLeft(deadline)) <= 0)
            return {};
        char chunk[4096];
        const ssize_t read = recv(m_fd, chunk, sizeof chunk, 0);
        if (read <= 0)
            return {};
        m_received.append(chunk, static_cast<std::size_t>(read));
    }
}

bool RawConnection::ClosedWithin(double seconds) {
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(seconds));
    for (;;) {
        pollfd readable{.fd = m_fd, .events = POLLIN, .revents = 0};
        if (poll(&readable, 1, MillisecondsLeft(deadline)) <= 0)
            return false;
        char chunk[4096];
        const ssize_t read = recv(m_fd, chunk, sizeof chunk, 0);
        // Both an orderly close (0) and an error such as a reset (-1) count as closed.
        if (read <= 0)
            return true;
    }
}

int StatusOf(const std::string& answer) {
    // "HTTP/1.1 200" has 12 characters, and the code starts at index 9.
    if (!answer.starts_with("HTTP/1.") || answer.size() < 12)
        return 0;
    return std::stoi(answer.substr(9, 3));
}

std::string BodyOf(const std::string& answer) {
    const std::size_t headerEnd = answer.find("\r\n\r\n");
    return headerEnd == std::string::npos ? std::string() : answer.substr(headerEnd + 4);
}

}  // namespace bopli::test

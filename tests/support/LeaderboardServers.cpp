/*
 * Runs real redis-server, bopli-server and HAProxy processes for tests, each with a scratch
 * directory that holds its log. A constructor returns only once its process is ready: Redis and
 * the server are ready when a known phrase appears in their output, HAProxy when its port accepts
 * a connection. If that takes longer than about ten seconds, the constructor throws with the
 * output collected so far. Crash() kills with SIGKILL, so the process gets no chance to tidy up.
 */
#include "support/LeaderboardServers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <thread>

namespace bopli::test {

namespace {

// Tries one connection to the loopback port and closes it at once, so true means only that
// something listens there. If socket() fails, connect() on -1 fails too and the answer is false.
bool Accepts(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

}  // namespace

std::unique_ptr<RedisProcess> RedisProcess::Start() {
    const std::string program = FindProgram("redis-server");
    if (program.empty())
        return nullptr;
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<RedisProcess>(new RedisProcess(program, FreeLoopbackPort()));
}

// Launch() reads m_program, m_port and m_directory, so m_process must stay declared after them in
// the class.
RedisProcess::RedisProcess(std::string program, int port)
    : m_program(std::move(program)), m_port(port), m_process(Launch()) {}

std::unique_ptr<ChildProcess> RedisProcess::Launch() {
    // The append-only file lives in m_directory, which outlasts a single process, so a relaunch
    // finds the earlier data. Without daemonizing, the child is the server itself and receives the
    // signals sent by Stop().
    auto process = std::make_unique<ChildProcess>(
        m_program,
        std::vector<std::string>{"--port", std::to_string(m_port), "--bind", "127.0.0.1", "--dir",
                                 m_directory.path().string(), "--appendonly", "yes", "--save", "",
                                 "--daemonize", "no"},
        m_directory.path() / "redis.log");
    if (!process->WaitForOutput("Ready to accept connections", 10))
        throw std::runtime_error("redis-server did not start:\n" + process->Output());
    return process;
}

void RedisProcess::Crash() {
    m_process->Stop(SIGKILL);
}

void RedisProcess::Restart() {
    // Launch() finishes before the old ChildProcess is replaced, so call Crash() first; a server
    // still running would hold the port.
    m_process = Launch();
}

ServerProcess::ServerProcess(const std::string& binary, std::vector<std::string> arguments) {
    // Port 0 lets the system pick a free port.
    arguments.insert(arguments.end(), {"--port", "0"});
    m_process = std::make_unique<ChildProcess>(binary, arguments, m_log.path() / "server.log");
    if (!m_process->WaitForOutput(" listening on ", 10))
        throw std::runtime_error("bopli-server did not start:\n" + m_process->Output());
    std::smatch match;
    const std::string output = m_process->Output();
    if (!std::regex_search(output, match, std::regex(R"(listening on \w+://[^ ]+:(\d+))")))
        throw std::runtime_error("no port in the start-up line:\n" + output);
    m_port = std::stoi(match[1]);
}

void ServerProcess::Crash() {
    m_process->Stop(SIGKILL);
}

bool ServerProcess::Stop() {
    const int status = m_process->Stop(SIGTERM);
    // Death by a signal counts as unclean, just like a non-zero exit code.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::unique_ptr<HaproxyProcess> HaproxyProcess::Start(const std::vector<int>& serverPorts,
                                                      int threads) {
    const std::string program = FindProgram("haproxy");
    if (program.empty())
        return nullptr;
    return std::unique_ptr<HaproxyProcess>(new HaproxyProcess(program, serverPorts, threads));
}

HaproxyProcess::HaproxyProcess(const std::string& program, const std::vector<int>& serverPorts,
                               int threads)
    : m_port(FreeLoopbackPort()) {
    const auto config = m_directory.path() / "haproxy.cfg";
    {
        // The inner block closes the stream, so the whole configuration is on disk before HAProxy
        // reads it.
        std::ofstream out(config);
        out << "global\n  maxconn 4096\n  nbthread " << threads
            << "\ndefaults\n  mode http\n  timeout connect 5s\n  timeout client 60s\n"
               "  timeout server 60s\n  http-reuse always\n"
               "frontend leaderboard\n  bind 127.0.0.1:"
            << m_port << "\n  default_backend servers\nbackend servers\n  balance roundrobin\n";
        for (std::size_t i = 0; i < serverPorts.size(); ++i)
            out << "  server s" << i << " 127.0.0.1:" << serverPorts[i] << "\n";
    }
    // With -db HAProxy stays in the foreground, so the child held here is the proxy itself.
    m_process = std::make_unique<ChildProcess>(
        program, std::vector<std::string>{"-db", "-f", config.string()},
        m_directory.path() / "haproxy.log");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Accepts(m_port)) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("haproxy did not start:\n" + m_process->Output());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace bopli::test

/*
 * Runs real redis-server and bopli-server processes for tests and finishes construction only once
 * their logs show they are listening; a start that takes over ten seconds or ends early throws
 * with the log. A crash is SIGKILL, which gives the process no chance to tidy up, while Stop uses
 * SIGTERM and looks at the exit status.
 */
#include "support/LeaderboardServers.h"

#include <sys/wait.h>

#include <csignal>
#include <regex>
#include <stdexcept>

namespace bopli::test {

std::unique_ptr<RedisProcess> RedisProcess::Start() {
    const std::string program = FindProgram("redis-server");
    if (program.empty())
        return nullptr;
    return std::unique_ptr<RedisProcess>(new RedisProcess(program, FreeLoopbackPort()));
}

RedisProcess::RedisProcess(std::string program, int port)
    : m_program(std::move(program)), m_port(port), m_process(Launch()) {}

std::unique_ptr<ChildProcess> RedisProcess::Launch() {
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

// Call Crash first: Launch runs before the old process object is replaced, and a live server would
// still hold the port. The log is truncated on launch, so an old ready line cannot end the wait.
void RedisProcess::Restart() {
    m_process = Launch();
}

ServerProcess::ServerProcess(const std::string& binary, std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), {"--port", "0"});
    m_process = std::make_unique<ChildProcess>(binary, arguments, m_log.path() / "server.log");
    if (!m_process->WaitForOutput(" listening on ", 10))
        throw std::runtime_error("bopli-server did not start:\n" + m_process->Output());
    std::smatch match;
    const std::string output = m_process->Output();
    if (!std::regex_search(output, match, std::regex(R"(listening on \w+://[^ ]+:(\d+))")))
        throw std::runtime_error("no port in the start-up line:\n" + output);
    // Group 1 is the digits after the colon, so an address ending in :4567 gives 4567.
    m_port = std::stoi(match[1]);
}

void ServerProcess::Crash() {
    m_process->Stop(SIGKILL);
}

bool ServerProcess::Stop() {
    const int status = m_process->Stop(SIGTERM);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace bopli::test

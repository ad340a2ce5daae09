#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace bopli::test {

// A redis-server of the test's own on a free loopback port, with the append-only file on;
// none when the program is not installed.
class RedisProcess {
public:
    static std::unique_ptr<RedisProcess> Start();
    static constexpr const char* kMissing =
        "redis-server is not installed (apt-get install redis-server): Redis cases skipped";

    int port() const { return m_port; }
    // Kills it without warning, then starts it again on the same files and port.
    void Crash();
    void Restart();

private:
    RedisProcess(std::string program, int port);
    std::unique_ptr<ChildProcess> Launch();

    std::string m_program;
    int m_port;
    ScratchDirectory m_directory{"bopli-redis"};
    std::unique_ptr<ChildProcess> m_process;
};

// A bopli-server of the test's own on a free loopback port.
class ServerProcess {
public:
    // Waits until it listens; the port is read from its start-up line.
    ServerProcess(const std::string& binary, std::vector<std::string> arguments);

    int port() const { return m_port; }
    int pid() const { return m_process->pid(); }
    std::string Output() const { return m_process->Output(); }
    void Crash();
    // Asks it to stop (SIGTERM); whether it then exited cleanly.
    bool Stop();

private:
    ScratchDirectory m_log{"bopli-server-log"};
    std::unique_ptr<ChildProcess> m_process;
    int m_port = 0;
};

// HAProxy of the test's own on a free loopback port, balancing HTTP requests round-robin over
// the given loopback ports; none when the program is not installed.
class HaproxyProcess {
public:
    static std::unique_ptr<HaproxyProcess> Start(const std::vector<int>& serverPorts,
                                                 int threads = 2);
    static constexpr const char* kMissing =
        "haproxy is not installed (apt-get install haproxy): load-balancer cases skipped";

    int port() const { return m_port; }

private:
    HaproxyProcess(const std::string& program, const std::vector<int>& serverPorts, int threads);

    int m_port;
    ScratchDirectory m_directory{"bopli-haproxy"};
    std::unique_ptr<ChildProcess> m_process;
};

}  // namespace bopli::test

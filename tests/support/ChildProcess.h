#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bopli::test {

// A program started by a test, its output in a file; stopped (SIGTERM) when destroyed.
class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const std::filesystem::path& outputFile);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool running() const { return m_pid > 0; }
    int pid() const { return m_pid; }
    // Waits for the process to end by itself; its wait status, or -1 after `seconds`.
    int WaitForExit(double seconds);
    // Sends the signal and reaps the process; its wait status, or -1 when it was not running.
    int Stop(int signal);
    std::string Output() const;
    // Waits until the output holds `text`; false after `seconds` or when the process ended.
    bool WaitForOutput(const std::string& text, double seconds) const;

private:
    int m_pid = -1;
    std::filesystem::path m_outputFile;
};

// A loopback TCP port that was free a moment ago.
int FreeLoopbackPort();
// The full path of a program on PATH, or empty.
std::string FindProgram(const std::string& name);
// A fresh empty directory under the system's temporary folder, removed with its contents when
// destroyed.
class ScratchDirectory {
public:
    explicit ScratchDirectory(const std::string& name);
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace bopli::test

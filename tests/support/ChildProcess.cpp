/*
 * Starts programs for tests and gives them ports, paths and directories to work with. The
 * constructor forks and execs a program whose stdout and stderr go to a file; the waiting methods
 * then poll every 5 ms, for the exit or for text in that file, until a deadline. Stop and
 * WaitForExit set m_pid to -1 once they have collected the child, which turns a later Stop, the
 * destructor's included, into a no-op.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace bopli::test {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::filesystem::path& outputFile)
    : m_outputFile(outputFile) {
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of words, so words must not change from here on.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // The descriptor itself closes at exec, while the dup2 copies on stdout and stderr lack the
    // close-on-exec flag and stay open.
    const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (output < 0)
        throw std::runtime_error("cannot write " + outputFile.string());
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // The child dies with the test, even when the test crashes.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died between fork and prctl, its death signal would never come, so the
        // child leaves by itself.
        if (getppid() != parent)
            _exit(127);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        // execv does not search PATH. A failed exec shows up as exit code 127 in the wait status,
        // not as an exception here.
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(output);
    if (pid < 0)
        throw std::runtime_error("cannot start " + program);
    m_pid = pid;
}

ChildProcess::~ChildProcess() {
    Stop(SIGTERM);
}

int ChildProcess::Stop(int signal) {
    if (m_pid <= 0)
        return -1;
    kill(m_pid, signal);
    int status = 0;
    // Blocks without a deadline until the child has ended. The result is a raw wait status: exit
    // code 3 reads as 768.
    waitpid(m_pid, &status, 0);
    m_pid = -1;
    return status;
}

int ChildProcess::WaitForExit(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (m_pid > 0 && std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return -1;
}

std::string ChildProcess::Output() const {
    std::ifstream in(m_outputFile);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool ChildProcess::WaitForOutput(const std::string& text, double seconds) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (Output().find(text) != std::string::npos)
            return true;
        // The process may have written the text just before ending, after the check above, so the
        // file is read once more.
        if (waitpid(m_pid, nullptr, WNOHANG) != 0)
            return Output().find(text) != std::string::npos;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

int FreeLoopbackPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // Binding to port 0 made the kernel pick a port; this reads back which one.
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    for (const char* folder : {"/usr/sbin", "/usr/bin"}) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

ScratchDirectory::ScratchDirectory(const std::string& name) {
    std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scratch directory");
    m_path = pattern;
}

ScratchDirectory::~ScratchDirectory() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace bopli::test

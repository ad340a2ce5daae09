#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace bopli::test {

// A run of a command line, or of the game binary (build/bopli) with its arguments.
struct GameCommandRun {
    int status = -1;
    std::string output;     // stdout and stderr
    nlohmann::json result;  // the last line of output that starts with '{', parsed
};

inline GameCommandRun RunCommand(const std::string& commandLine) {
    const std::string command = commandLine + " 2>&1";
    GameCommandRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe))
        run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("{"))
            run.result = nlohmann::json::parse(line, nullptr, false);
    }
    return run;
}

inline GameCommandRun RunGame(const std::string& arguments) {
    return RunCommand(BOPLI_BINARY_DIR "/bopli " + arguments);
}

}  // namespace bopli::test

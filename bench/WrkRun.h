#pragma once

// Runs wrk, the independent HTTP load generator, and reads its figures.

#include <fmt/format.h>

#include <cstdio>
#include <optional>
#include <regex>
#include <string>

namespace bopli {

struct WrkFigures {
    double requestsPerSecond = 0;
    double p99Ms = 0;
    long failures = 0;  // answers other than 2xx/3xx, and socket errors
};

// wrk's latency with its unit ("812.00us", "1.20ms", "2.00s") in milliseconds.
inline double WrkMilliseconds(const std::string& value, const std::string& unit) {
    const double number = std::stod(value);
    return unit == "us" ? number / 1000 : unit == "s" ? number * 1000 : number;
}

// `url` is loaded with `connections` connections on `threads` threads for `seconds`; `script`
// (a Lua file) makes the requests when given. None when wrk cannot be run.
inline std::optional<WrkFigures> RunWrk(const std::string& url, int connections, int threads,
                                        double seconds, const std::string& script = "") {
    std::string command =
        fmt::format("wrk --latency -t{} -c{} -d{}s --timeout 10s", threads, connections, seconds);
    if (!script.empty())
        command += " -s " + script;
    command += " '" + url + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return std::nullopt;
    std::string output;
    char chunk[4096];
    while (const std::size_t read = std::fread(chunk, 1, sizeof chunk, pipe))
        output.append(chunk, read);
    if (pclose(pipe) != 0)
        return std::nullopt;
    WrkFigures figures;
    std::smatch match;
    if (!std::regex_search(output, match, std::regex(R"(Requests/sec:\s+([\d.]+))")))
        return std::nullopt;
    figures.requestsPerSecond = std::stod(match[1]);
    if (std::regex_search(output, match, std::regex(R"(\n\s+99%\s+([\d.]+)(us|ms|s)\b)")))
        figures.p99Ms = WrkMilliseconds(match[1], match[2]);
    if (std::regex_search(output, match, std::regex(R"(Non-2xx or 3xx responses:\s+(\d+))")))
        figures.failures += std::stol(match[1]);
    if (std::regex_search(
            output, match,
            std::regex(R"(Socket errors: connect (\d+), read (\d+), write (\d+), timeout (\d+))")))
        figures.failures +=
            std::stol(match[1]) + std::stol(match[2]) + std::stol(match[3]) + std::stol(match[4]);
    return figures;
}

inline bool WrkInstalled() {
    return std::system("command -v wrk >/dev/null 2>&1") == 0;
}

}  // namespace bopli

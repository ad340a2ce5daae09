#pragma once

#include <fmt/format.h>

#include <string_view>

namespace bopli::server {

// The server's log: one line per event on stderr, each with a UTC timestamp.
class ServerLog {
public:
    static void Write(std::string_view level, std::string_view line);

    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write("info", fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write("error", fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace bopli::server

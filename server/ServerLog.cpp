/*
 * Formats an entry before taking the lock, then writes and flushes it under one process-wide
 * mutex, so lines from different threads do not mix.
 */
#include "server/ServerLog.h"

#include <fmt/chrono.h>

#include <chrono>
#include <cstdio>
#include <mutex>

namespace bopli::server {

void ServerLog::Write(std::string_view level, std::string_view line) {
    static std::mutex mutex;
    // With millisecond precision %T prints three decimals, as in 08:05:09.042.
    const auto now =
        std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    const std::string text = fmt::format("{:%FT%T}Z {} {}\n", now, level, line);
    std::lock_guard lock(mutex);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

}  // namespace bopli::server

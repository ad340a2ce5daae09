/*
 * Writes log lines to the installed sink or, without one, to stderr. A single lock covers the
 * output and the settings, so lines from several threads do not mix. The sink receives every level
 * without a prefix; quiet mode drops only Info lines bound for stderr.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace bopli {

namespace {
std::mutex g_mutex;
Log::Sink g_sink;
bool g_quiet = false;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    std::lock_guard lock(g_mutex);
    if (g_sink) {
        // Called with the lock held, so a sink must not log or change the log's settings:
        // std::mutex is not recursive.
        g_sink(level, line);
        return;
    }
    if (g_quiet && level == LogLevel::Info)
        return;
    // The explicit length is needed because a string_view may not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

void Log::SetSink(Sink sink) {
    std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

void Log::SetQuiet(bool quiet) {
    std::lock_guard lock(g_mutex);
    g_quiet = quiet;
}

}  // namespace bopli

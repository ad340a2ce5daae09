/*
 * Turns a day written as text into a range of Unix milliseconds, has the store summarize it and
 * prints the counts as aligned columns. The day is checked before the store is touched, so a bad
 * one prints only the message.
 */
#include "server/EventReport.h"

#include <fmt/format.h>

#include <chrono>
#include <optional>
#include <regex>

namespace bopli::server {

namespace {

constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;

// Midnight UTC that opens the day, or nothing for a malformed or impossible date: 1970-01-02 gives
// 86400000.
std::optional<std::int64_t> DayStartMs(const std::string& day) {
    std::smatch match;
    if (!std::regex_match(day, match, std::regex(R"((\d{4})-(\d{2})-(\d{2}))")))
        return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{year(std::stoi(match[1])), month(std::stoi(match[2])),
                              std::chrono::day(std::stoi(match[3]))};
    // The pattern lets 2023-02-30 through, and sys_days would turn it into 2 March.
    if (!date.ok())
        return std::nullopt;
    return duration_cast<milliseconds>(sys_days(date).time_since_epoch()).count();
}

}  // namespace

std::string TodayUtc() {
    using namespace std::chrono;
    // Flooring the system clock to whole days since the epoch drops the time of day without
    // involving the local time zone.
    const year_month_day date{floor<days>(system_clock::now())};
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

bool PrintDailyReport(EventStore& store, const std::string& day, std::ostream& out) {
    const std::optional<std::int64_t> start = DayStartMs(day);
    if (!start) {
        out << "report: the day must be a date written YYYY-MM-DD, not '" << day << "'\n";
        return false;
    }
    // The end is exclusive, so an event at exactly midnight counts for the day it opens and not
    // for the one before.
    const EventSummary summary = store.Summarize(*start, *start + kDayMs);
    std::int64_t total = 0;
    for (const auto& [name, count] : summary.byName)
        total += count;
    out << fmt::format("Events of {} (UTC): {}\n", day, total);
    for (const auto& [name, count] : summary.byName)
        out << fmt::format("  {:<10} {:<32} {:>8}\n", name.first, name.second, count);
    out << "Level funnel:\n";
    out << fmt::format("  {:>6} {:>8} {:>10} {:>8}\n", "level", "started", "completed", "failed");
    for (const auto& [level, funnel] : summary.levels) {
        out << fmt::format("  {:>6} {:>8} {:>10} {:>8}\n", level, funnel.started, funnel.completed,
                           funnel.failed);
    }
    return true;
}

}  // namespace bopli::server

#pragma once

#include <cstdint>
#include <optional>

namespace bopli {

// The game's one wall clock and local calendar. Daily rewards and countdowns read it; tests
// fix the moment and the local zone so that they can cross midnights and wait out hours.
class WallClock {
public:
    // A day of the local calendar.
    struct Date {
        int year = 0;
        int dayOfYear = 0;  // 0 = 1 January
        bool operator==(const Date&) const = default;
    };

    // Seconds since 1970-01-01 00:00 UTC.
    static int64_t Now();
    // The local date of a moment given in seconds since 1970-01-01 00:00 UTC.
    static Date LocalDate(int64_t unixSeconds);

    // Fixes Now (tests); none goes back to the system clock.
    static void SetNow(std::optional<int64_t> unixSeconds) { s_now = unixSeconds; }
    // Fixes the local zone as an offset east of UTC (tests); none goes back to the system's.
    static void SetUtcOffset(std::optional<int64_t> seconds) { s_utcOffset = seconds; }

private:
    static inline std::optional<int64_t> s_now;
    static inline std::optional<int64_t> s_utcOffset;
};

}  // namespace bopli

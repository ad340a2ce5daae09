/*
 * Reads the system's clock and zone unless a fixed value replaces one or the other.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <ctime>

namespace bopli {

int64_t WallClock::Now() {
    if (s_now)
        return *s_now;
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

WallClock::Date WallClock::LocalDate(int64_t unixSeconds) {
    std::tm parts{};
    if (s_utcOffset) {
        // Shifting first makes the UTC fields local: 82800 with offset 7200 is 90000, so 2 January
        // 1970.
        const std::time_t shifted = static_cast<std::time_t>(unixSeconds + *s_utcOffset);
        gmtime_r(&shifted, &parts);
    } else {
        const std::time_t moment = static_cast<std::time_t>(unixSeconds);
        localtime_r(&moment, &parts);
    }
    return {parts.tm_year + 1900, parts.tm_yday};
}

}  // namespace bopli

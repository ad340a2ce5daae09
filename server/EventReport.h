#pragma once

#include <ostream>
#include <string>

#include "server/EventStore.h"

namespace bopli::server {

// `bopli-server report [--day YYYY-MM-DD]`: the day's events per name and the level funnel,
// as text. The day is in UTC; false (and a message) for a malformed day.
bool PrintDailyReport(EventStore& store, const std::string& day, std::ostream& out);

// Today's date in UTC, as YYYY-MM-DD.
std::string TodayUtc();

}  // namespace bopli::server

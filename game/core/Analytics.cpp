/*
 * Writes an event to the log as one line, then raises it to the listeners; the two shorter
 * overloads only build an AnalyticsEvent for the last one.
 */
#include "game/core/Analytics.h"

#include "engine/core/Log.h"

namespace bopli {

void Analytics::LogEvent(const std::string& name) {
    LogEvent(AnalyticsEvent{name, {}});
}

// Parameter "level" with value 5 logs as "analytics: name level=5".
void Analytics::LogEvent(const std::string& name, const std::string& parameter, int value) {
    LogEvent(AnalyticsEvent{name, {{parameter, std::to_string(value)}}, true});
}

void Analytics::LogEvent(AnalyticsEvent event) {
    std::string line = event.service + ": " + event.name;
    for (const auto& [key, value] : event.parameters)
        line += " " + key + "=" + value;
    Log::Info("{}", line);
    loggedEvent.Raise(event);
}

}  // namespace bopli

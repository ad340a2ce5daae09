#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace bopli {

struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
    bool integerParameters = false;     // the values are decimal integers
    std::string service = "analytics";  // or "social", the social network's app events
};

// The analytics service client: events go to the log, and to whoever listens (an uploader,
// or a test).
class Analytics {
public:
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& parameter, int value);
    static void LogEvent(AnalyticsEvent event);

    static inline Event<const AnalyticsEvent&> loggedEvent;
};

}  // namespace bopli

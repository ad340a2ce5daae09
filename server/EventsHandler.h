#pragma once

#include "server/EventStore.h"
#include "server/RequestHandler.h"

namespace bopli::server {

// POST /events: a batch of analytics events, {"events": [{"id", "service", "name", "time",
// "parameters"}, ...]}. The whole batch is checked before any of it is stored; events sent
// again (same id) are stored once, so a client may resend a batch whose answer it missed.
class EventsHandler {
public:
    static constexpr std::size_t kMaxEvents = 100;

    explicit EventsHandler(EventStore& store) : m_store(store) {}

    Response Handle(const Request& request);

private:
    EventStore& m_store;
};

}  // namespace bopli::server

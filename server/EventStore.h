#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace bopli::server {

// One analytics event as the game sends it.
struct EventRecord {
    std::string id;  // unique per installation and event: a resent event is stored once
    std::string service;
    std::string name;
    std::int64_t timeMs = 0;  // Unix time of the event
    std::string parameters;   // a JSON object
};

// A day of events: how many of each name (by service), and the level funnel.
struct EventSummary {
    struct LevelFunnel {
        std::int64_t started = 0, completed = 0, failed = 0;
    };
    std::map<std::pair<std::string, std::string>, std::int64_t> byName;  // (service, name)
    std::map<std::int64_t, LevelFunnel> levels;
};

// The analytics events in one SQLite file (WAL). Throws StoreError when it cannot open or
// write.
class EventStore {
public:
    explicit EventStore(const std::filesystem::path& file);
    ~EventStore();
    EventStore(const EventStore&) = delete;
    EventStore& operator=(const EventStore&) = delete;

    // Stores the events in one transaction; those already stored are skipped. Returns how
    // many were new.
    int Add(const std::vector<EventRecord>& events);
    // The events with times in [fromMs, toMs).
    EventSummary Summarize(std::int64_t fromMs, std::int64_t toMs);

private:
    void Execute(const char* sql);

    sqlite3* m_db = nullptr;
    std::mutex m_mutex;
};

}  // namespace bopli::server

/*
 * Keeps events in one SQLite table and sums them up over a time span. The constructor opens the
 * file and creates the schema, Add inserts a batch in a transaction, and Summarize runs two
 * grouped queries over the same range. Add and Summarize share one connection, and the mutex keeps
 * their statements from interleaving.
 */
#include "server/EventStore.h"

#include <sqlite3.h>

#include "engine/storage/SqliteStatement.h"
#include "server/LeaderboardStore.h"

namespace bopli::server {

namespace {

// The primary key on id is what lets Add skip resent events, and the index serves the time range
// of both summaries. IF NOT EXISTS lets this run at every opening.
constexpr const char* kEventSchema = R"sql(
CREATE TABLE IF NOT EXISTS events (
    id TEXT PRIMARY KEY,
    service TEXT NOT NULL,
    name TEXT NOT NULL,
    time_ms INTEGER NOT NULL,
    parameters TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS events_by_time ON events (time_ms);
)sql";

// Starts, completions and failures per level: the level events carry their number.
constexpr const char* kFunnel = R"sql(
SELECT json_extract(parameters, '$.level') AS level,
       SUM(name = 'LEVEL_START'), SUM(name = 'COMPLETE_LEVEL'), SUM(name = 'FAIL_LEVEL')
FROM events
WHERE service = 'analytics' AND time_ms >= ?1 AND time_ms < ?2
  AND name IN ('LEVEL_START', 'COMPLETE_LEVEL', 'FAIL_LEVEL')
  AND json_type(parameters, '$.level') = 'integer'
GROUP BY level ORDER BY level
)sql";

// Lets the three codes of normal progress pass. The message is the connection's latest, so check a
// result before making another call on db.
void Check(int code, sqlite3* db, const char* what) {
    if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW)
        throw StoreError(std::string(what) + ": " + sqlite3_errmsg(db));
}

}  // namespace

EventStore::EventStore(const std::filesystem::path& file) {
    if (sqlite3_open(file.c_str(), &m_db) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and must be closed;
        // the text is copied first because closing frees it.
        const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        throw StoreError("cannot open the events database " + file.string() + ": " + message);
    }
    // Waits up to 2000 ms for a lock held by another connection before reporting the database as
    // busy.
    sqlite3_busy_timeout(m_db, 2000);
    Execute("PRAGMA journal_mode=WAL");
    Execute(kEventSchema);
}

EventStore::~EventStore() {
    sqlite3_close(m_db);
}

void EventStore::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw StoreError("events database: " + message);
    }
}

int EventStore::Add(const std::vector<EventRecord>& events) {
    std::lock_guard lock(m_mutex);
    SqliteStatement insert;
    Check(insert.Prepare(m_db, "INSERT OR IGNORE INTO events VALUES (?1, ?2, ?3, ?4, ?5)"), m_db,
          "prepare");
    // Takes the write lock now rather than at the first insert, so any wait for another writer
    // comes before the first row. It stands outside the try because a failed BEGIN leaves nothing
    // to roll back.
    Execute("BEGIN IMMEDIATE");
    int added = 0;
    try {
        for (const EventRecord& event : events) {
            insert.BindText(1, event.id);
            insert.BindText(2, event.service);
            insert.BindText(3, event.name);
            insert.BindInt(4, event.timeMs);
            insert.BindText(5, event.parameters);
            Check(insert.Execute(), m_db, "store an event");
            // An ignored duplicate changes no row and adds 0: three events, one of them already
            // stored, return 2.
            added += sqlite3_changes(m_db);
        }
        Execute("COMMIT");
    } catch (...) {
        // Bypasses Execute so that a failing rollback cannot throw in place of the original error.
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    return added;
}

EventSummary EventStore::Summarize(std::int64_t fromMs, std::int64_t toMs) {
    std::lock_guard lock(m_mutex);
    EventSummary summary;
    SqliteStatement byName;
    Check(byName.Prepare(m_db,
                         "SELECT service, name, COUNT(*) FROM events WHERE time_ms >= ?1 AND "
                         "time_ms < ?2 GROUP BY service, name"),
          m_db, "prepare");
    byName.BindInt(1, fromMs);
    byName.BindInt(2, toMs);
    while (byName.Step() == SQLITE_ROW)
        summary.byName[{byName.ColumnText(0), byName.ColumnText(1)}] = byName.ColumnInt(2);
    SqliteStatement funnel;
    // A comparison is 1 or 0 in SQLite, so each SUM counts the rows of one name: a level with two
    // starts and one failure gives 2, 0, 1.
    Check(funnel.Prepare(m_db, kFunnel), m_db, "prepare");
    funnel.BindInt(1, fromMs);
    funnel.BindInt(2, toMs);
    while (funnel.Step() == SQLITE_ROW) {
        summary.levels[funnel.ColumnInt(0)] = {funnel.ColumnInt(1), funnel.ColumnInt(2),
                                               funnel.ColumnInt(3)};
    }
    return summary;
}

}  // namespace bopli::server

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/SqliteStatement.h"
#include "engine/storage/StoredValue.h"

struct sqlite3;

namespace bopli {

// The SQLite table behind a KeyValueStore: one connection and its prepared statements.
class KeyValueTable {
public:
    enum class OpenStatus { Ok, BadFile, Failed };

    struct OpenResult {
        std::unique_ptr<KeyValueTable> table;  // set when status is Ok
        OpenStatus status = OpenStatus::Failed;
        std::string error;
    };

    // Opens or creates a database file (":memory:" for a private in-memory one), checks its
    // integrity and layout, and switches it to WAL with full sync. BadFile means the file holds
    // something that is not a readable store; Failed means the file could not be used at all.
    static OpenResult Open(const std::string& name);

    // The stored value of a key; empty when absent or unreadable (logged).
    std::optional<StoredValue> Find(std::string_view key) const;

    // Applies all changes in one durable transaction, first emptying the table if clearFirst.
    // On failure nothing is applied and error describes why.
    bool Commit(bool clearFirst, const PendingChanges& changes, std::string& error);

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };

    KeyValueTable() = default;

    int CheckIntegrity(std::string& error);
    int PrepareStatements();
    int Write(const std::string& key, const std::optional<StoredValue>& value);

    std::unique_ptr<sqlite3, Closer> db_;  // declared first: outlives the statements
    mutable SqliteStatement select_;
    SqliteStatement upsert_;
    SqliteStatement remove_;
    SqliteStatement clear_;
};

}  // namespace bopli

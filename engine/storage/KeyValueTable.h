#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

    // Whether other connections may use the file at the same time. An exclusive connection
    // keeps the write-ahead log's index in its own memory instead of the shared "-shm" file, so
    // it reads and writes a file whose "-shm" cannot be made or grown (a full disk).
    enum class Sharing { Shared, Exclusive };

    // Opens or creates a database file (":memory:" for a private in-memory one), checks its
    // integrity and layout, and switches it to WAL with full sync. BadFile means the file holds
    // something that is not a readable store; Failed means the file could not be used at all,
    // which includes a file or folder this process may not write.
    static OpenResult Open(const std::string& name, Sharing sharing = Sharing::Shared);
    // Opens an existing store file for reading only, checked as Open checks it; for a file or
    // folder that cannot be written. Commit always fails on it.
    static OpenResult OpenReadOnly(const std::string& name);

    // The connection's "journal_mode" and "synchronous" pragmas, as SQLite reports them.
    std::pair<std::string, int> Durability() const;

    // The stored value of a key; empty when absent or unreadable (logged).
    std::optional<StoredValue> Find(std::string_view key) const;

    // Applies all changes in one durable transaction, first emptying the table if clearFirst.
    // On failure nothing is applied and error describes why.
    bool Commit(bool clearFirst, const PendingChanges& changes, std::string& error);
    // Whether the last commit wrote pages to the file (or its log). One whose values equal the
    // stored ones writes none, so a commit that worked does not show by itself that writes do.
    bool lastCommitWrote() const { return lastCommitWrote_; }

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };

    KeyValueTable() = default;

    // Opens the connection and checks the file; SQLITE_OK once it is known to be readable.
    int Connect(const std::string& uri, int flags, Sharing sharing, std::string& error);

    int CheckIntegrity(std::string& error);
    int PrepareStatements();
    int Write(const std::string& key, const std::optional<StoredValue>& value);

    std::unique_ptr<sqlite3, Closer> db_;  // declared first: outlives the statements
    mutable SqliteStatement select_;
    SqliteStatement upsert_;
    SqliteStatement remove_;
    SqliteStatement clear_;
    bool lastCommitWrote_ = false;
};

}  // namespace bopli

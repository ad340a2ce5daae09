#include "engine/storage/KeyValueTable.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "engine/core/Log.h"

namespace bopli {

namespace {

// Stored in the type column; values never change once written to a file.
enum class ValueType : int { Int = 1, Float = 2, String = 3 };

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";

// Applied only once the file is known to be a store: it rewrites the file header.
constexpr const char* kDurability =
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = FULL";

// A file URI of a path: characters with a meaning in URIs are escaped.
std::string FileUri(const std::string& path, std::string_view query) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            uri += c;
        }
    }
    if (!query.empty()) {
        uri += '?';
        uri += query;
    }
    return uri;
}

bool IsBadFileCode(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// SQLite opens a file read-only when its header names a write format it does not know; a file
// the process itself may not write is not bad.
bool IsReadOnlyByHeader(sqlite3* db, const std::string& name) {
    return sqlite3_db_readonly(db, "main") == 1 && ::access(name.c_str(), W_OK) == 0;
}

int BindValue(SqliteStatement& statement, const StoredValue& value) {
    if (const int* i = std::get_if<int>(&value)) {
        const int rc = statement.BindInt(2, static_cast<int>(ValueType::Int));
        return rc == SQLITE_OK ? statement.BindInt(3, *i) : rc;
    }
    if (const float* f = std::get_if<float>(&value)) {
        const int rc = statement.BindInt(2, static_cast<int>(ValueType::Float));
        return rc == SQLITE_OK ? statement.BindDouble(3, *f) : rc;
    }
    const int rc = statement.BindInt(2, static_cast<int>(ValueType::String));
    return rc == SQLITE_OK ? statement.BindText(3, std::get<std::string>(value)) : rc;
}

// Reads columns (type, value) of the current row.
std::optional<StoredValue> ReadValue(const SqliteStatement& row) {
    std::optional<StoredValue> value;
    switch (static_cast<ValueType>(row.ColumnInt(0))) {
        case ValueType::Int:
            value.emplace(std::in_place_type<int>, static_cast<int>(row.ColumnInt(1)));
            break;
        case ValueType::Float:
            // SQLite stores NaN as NULL.
            value.emplace(std::in_place_type<float>, row.IsNull(1)
                                                         ? std::numeric_limits<float>::quiet_NaN()
                                                         : static_cast<float>(row.ColumnDouble(1)));
            break;
        case ValueType::String:
            value.emplace(std::in_place_type<std::string>, row.ColumnText(1));
            break;
    }
    return value;
}

}  // namespace

void KeyValueTable::Closer::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

int KeyValueTable::Connect(const std::string& uri, int flags, Sharing sharing, std::string& error) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &db, flags | SQLITE_OPEN_URI, nullptr);
    db_.reset(db);
    // Until the file is known to be a store, closing must not checkpoint and delete its WAL.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Only before the first access does this keep the WAL index out of shared memory.
    if (rc == SQLITE_OK && sharing == Sharing::Exclusive) {
        rc = sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
        rc = CheckIntegrity(error);
    }
    return rc;
}

KeyValueTable::OpenResult KeyValueTable::Open(const std::string& name, Sharing sharing) {
    std::unique_ptr<KeyValueTable> table(new KeyValueTable);
    std::string error;
    int rc = table->Connect(FileUri(name, ""), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, sharing,
                            error);
    sqlite3* db = table->db_.get();
    if (rc == SQLITE_OK && sqlite3_db_readonly(db, "main") == 1) {
        if (IsReadOnlyByHeader(db, name)) {
            return {nullptr, OpenStatus::BadFile, "the file's header does not allow writing"};
        }
        return {nullptr, OpenStatus::Failed, "the file cannot be written"};
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
        rc = table->PrepareStatements();
        if (rc == SQLITE_ERROR) {
            return {nullptr, OpenStatus::BadFile,
                    std::string("unexpected table layout: ") + sqlite3_errmsg(db)};
        }
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(db, kDurability, nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return {std::move(table), OpenStatus::Ok, {}};
    }
    if (error.empty()) {
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    }
    return {nullptr, IsBadFileCode(rc) ? OpenStatus::BadFile : OpenStatus::Failed, error};
}

KeyValueTable::OpenResult KeyValueTable::OpenReadOnly(const std::string& name) {
    std::unique_ptr<KeyValueTable> table(new KeyValueTable);
    std::string error;
    int rc = table->Connect(FileUri(name, "mode=ro"), SQLITE_OPEN_READONLY, Sharing::Shared, error);
    // A WAL file needs its shared-memory index beside it; in a folder where it cannot be made,
    // the file is read as it is (immutable), which is complete once the writer closed cleanly.
    if ((rc & 0xff) == SQLITE_CANTOPEN && !std::filesystem::exists(name + "-wal")) {
        error.clear();
        rc = table->Connect(FileUri(name, "immutable=1"), SQLITE_OPEN_READONLY, Sharing::Shared,
                            error);
    }
    if (rc == SQLITE_OK) {
        rc = table->PrepareStatements();
    }
    if (rc == SQLITE_OK) {
        return {std::move(table), OpenStatus::Ok, {}};
    }
    sqlite3* db = table->db_.get();
    if (error.empty()) {
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    }
    return {nullptr, IsBadFileCode(rc) ? OpenStatus::BadFile : OpenStatus::Failed, error};
}

int KeyValueTable::CheckIntegrity(std::string& error) {
    SqliteStatement check;
    // The full check: a file can pass the quick one with an index that no longer matches its
    // table, and then every later write fails.
    int rc = check.Prepare(db_.get(), "PRAGMA integrity_check");
    if (rc == SQLITE_ERROR) {
        // The statement is fixed, so the file failed it: a header SQLite cannot read, such as an
        // unknown schema format ("unsupported file format").
        error = sqlite3_errmsg(db_.get());
        return SQLITE_CORRUPT;
    }
    if (rc != SQLITE_OK) {
        return rc;
    }
    rc = check.Step();
    if (rc != SQLITE_ROW) {
        return rc;
    }
    std::string verdict = check.ColumnText(0);
    if (verdict != "ok") {
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // keep the log to one line
        error = "integrity check failed: " + verdict.substr(0, 200);
        return SQLITE_CORRUPT;
    }
    return SQLITE_OK;
}

int KeyValueTable::PrepareStatements() {
    sqlite3* db = db_.get();
    int rc = select_.Prepare(db, "SELECT type, value FROM prefs WHERE key = ?1");
    if (rc == SQLITE_OK) {
        rc = upsert_.Prepare(db,
                             "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                             "ON CONFLICT(key) DO UPDATE SET type = ?2, value = ?3");
    }
    if (rc == SQLITE_OK) {
        rc = remove_.Prepare(db, "DELETE FROM prefs WHERE key = ?1");
    }
    if (rc == SQLITE_OK) {
        rc = clear_.Prepare(db, "DELETE FROM prefs");
    }
    return rc;
}

std::pair<std::string, int> KeyValueTable::Durability() const {
    std::pair<std::string, int> durability{"", -1};
    SqliteStatement mode;
    if (mode.Prepare(db_.get(), "PRAGMA journal_mode") == SQLITE_OK && mode.Step() == SQLITE_ROW) {
        durability.first = mode.ColumnText(0);
    }
    SqliteStatement sync;
    if (sync.Prepare(db_.get(), "PRAGMA synchronous") == SQLITE_OK && sync.Step() == SQLITE_ROW) {
        durability.second = static_cast<int>(sync.ColumnInt(0));
    }
    return durability;
}

std::optional<StoredValue> KeyValueTable::Find(std::string_view key) const {
    std::optional<StoredValue> value;
    int rc = select_.BindText(1, key);
    if (rc == SQLITE_OK) {
        rc = select_.Step();
    }
    if (rc == SQLITE_ROW) {
        value = ReadValue(select_);
    } else if (rc != SQLITE_DONE) {
        Log::Error("could not read preference \"{}\": {}", key, sqlite3_errmsg(db_.get()));
    }
    select_.Reset();
    return value;
}

int KeyValueTable::Write(const std::string& key, const std::optional<StoredValue>& value) {
    SqliteStatement& statement = value ? upsert_ : remove_;
    int rc = statement.BindText(1, key);
    if (rc == SQLITE_OK && value) {
        rc = BindValue(statement, *value);
    }
    if (rc != SQLITE_OK) {
        statement.Reset();
        return rc;
    }
    return statement.Execute();
}

bool KeyValueTable::Commit(bool clearFirst, const PendingChanges& changes, std::string& error) {
    sqlite3* db = db_.get();
    int written = 0;
    int highest = 0;
    // Counts from here: what an earlier, failed commit wrote does not count.
    sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_WRITE, &written, &highest, 1);
    lastCommitWrote_ = false;
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && clearFirst) {
        rc = clear_.Execute();
    }
    for (auto it = changes.begin(); rc == SQLITE_OK && it != changes.end(); ++it) {
        rc = Write(it->first, it->second);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
        sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_WRITE, &written, &highest, 0);
        lastCommitWrote_ = written > 0;
        return true;
    }
    error = sqlite3_errmsg(db);
    if (!sqlite3_get_autocommit(db)) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return false;
}

}  // namespace bopli

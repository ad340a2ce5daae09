#pragma once

#include <array>
#include <filesystem>
#include <mutex>
#include <span>

#include "engine/storage/SqliteStatement.h"
#include "server/LeaderboardStore.h"

struct sqlite3;

namespace bopli::server {

// The embedded store: one SQLite file in WAL mode. Each ordering has an index on (value
// descending, moment reached ascending), which serves both the top rows and the count of rows
// ahead of a user. The moment is a counter kept with the rows. One process owns the file.
class SqliteStore : public LeaderboardStore {
public:
    // ":memory:" opens a private in-memory database. Throws StoreError when it cannot open.
    explicit SqliteStore(const std::filesystem::path& file);
    ~SqliteStore() override;

    std::optional<User> FindUser(const std::string& id) override;
    bool CreateUser(const User& user) override;
    bool UpdateCriteria(const std::string& id, const Criteria& criteria) override;
    std::optional<Standing> List(const std::string& id, Ordering ordering, int count) override;

    // Adds many users in one transaction (seeding, imports). Throws StoreError on a conflict.
    void Import(std::span<const User> users);

private:
    struct OrderingStatements {
        SqliteStatement top;
        SqliteStatement ahead;
    };

    void Execute(const char* sql);
    bool Insert(const User& user);
    [[noreturn]] void Fail(const char* what) const;

    sqlite3* m_db = nullptr;
    std::mutex m_mutex;
    int64_t m_clock = 0;
    SqliteStatement m_find;
    SqliteStatement m_insert;
    SqliteStatement m_update;
    SqliteStatement m_own;
    std::array<OrderingStatements, 3> m_orderings;
};

}  // namespace bopli::server

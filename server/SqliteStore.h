#pragma once

#include <array>
#include <filesystem>
#include <mutex>
#include <span>

#include "engine/storage/SqliteStatement.h"
#include "server/LeaderboardStore.h"
#include "server/RankIndex.h"

struct sqlite3;

namespace bopli::server {

// The embedded store: one SQLite file in WAL mode. Each ordering has an index on (value
// descending, moment reached ascending) that serves its top rows; the moment is a counter kept
// with the rows. Ranks come from an in-memory RankIndex per ordering, loaded at open and kept
// in step with every write, so one process owns the file.
class SqliteStore : public LeaderboardStore {
public:
    // ":memory:" opens a private in-memory database. Throws StoreError when it cannot open.
    explicit SqliteStore(const std::filesystem::path& file);
    ~SqliteStore() override;

    std::optional<User> FindUser(const std::string& id) override;
    bool CreateUser(const User& user) override;
    bool UpdateCriteria(const std::string& id, const Criteria& criteria) override;
    std::vector<RankRow> Top(Ordering ordering, int count) override;
    std::optional<RankRow> Rank(const std::string& id, Ordering ordering) override;

    // Adds many users in one transaction (seeding, imports). Throws StoreError on a conflict.
    void Import(std::span<const User> users);

private:
    // A user's values and the moments they were reached, by ordering.
    struct Positions {
        std::array<int32_t, 3> values;
        std::array<int64_t, 3> reachedAt;
    };

    static Positions ReadPositions(const SqliteStatement& row, int first);
    void Execute(const char* sql);
    void LoadRankIndexes();
    bool Insert(const User& user);
    [[noreturn]] void Fail(const char* what) const;

    sqlite3* m_db = nullptr;
    std::mutex m_mutex;
    int64_t m_clock = 0;
    SqliteStatement m_find;
    SqliteStatement m_insert;
    SqliteStatement m_positions;
    SqliteStatement m_update;
    SqliteStatement m_own;
    std::array<SqliteStatement, 3> m_top;
    std::array<RankIndex, 3> m_ranks;
};

}  // namespace bopli::server

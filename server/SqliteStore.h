#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <span>
#include <thread>
#include <vector>

#include "engine/storage/SqliteStatement.h"
#include "server/LeaderboardStore.h"
#include "server/RankIndex.h"

struct sqlite3;

namespace bopli::server {

// The embedded store: one SQLite file in WAL mode. Each ordering has an index on (value
// descending, moment reached ascending) that serves its top rows; the moment is a counter kept
// with the rows. Ranks come from an in-memory RankIndex per ordering, kept in step with every
// write, so one process owns the file. The indexes load in the background after open; until
// an ordering's index is in, its ranks are counted on the database's index, so that answers
// are right from the start. Ranks are read on connections of their own, so that lists do not
// queue behind writes.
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

    struct Reader;
    struct PendingUpdate {
        PendingUpdate(const std::string& id, const Criteria& criteria)
            : id(id), criteria(criteria) {}
        const std::string& id;
        const Criteria& criteria;
        bool done = false;
        bool found = false;
        std::exception_ptr error;
    };
    // A rank index entry that moves from one (value, moment) to another, or a new one.
    struct RankMove {
        int ordering;
        std::optional<std::pair<int32_t, int64_t>> from;
        std::pair<int32_t, int64_t> to;
    };
    // The index of one ordering, and while it loads, the moves committed since the snapshot
    // it loads from.
    struct Ranks {
        RankIndex index;
        bool loaded = false;
        std::vector<RankMove> pending;
    };

    void CommitQueued();
    void Checkpoint();
    bool Apply(const PendingUpdate& update, std::vector<RankMove>& moves);
    void ApplyMoves(const std::vector<RankMove>& moves);

    static Positions ReadPositions(const SqliteStatement& row, int first);
    std::optional<RankRow> ReadRank(SqliteStatement& own, Reader* counter, const std::string& id,
                                    Ordering ordering);
    std::unique_ptr<Reader> AcquireReader();
    void ReleaseReader(std::unique_ptr<Reader> reader);
    void Execute(const char* sql);
    // Runs `work` between BEGIN and COMMIT; rolls back and rethrows when it throws.
    void InTransaction(const std::function<void()>& work);
    void ReadClock();
    void SaveClock();
    void LoadRanks(int ordering, sqlite3* db, std::unique_ptr<SqliteStatement> rows, int first);
    void StartLoadingRanks();
    bool Insert(const User& user, std::vector<RankMove>& moves);
    [[noreturn]] void Fail(const char* what) const;

    std::filesystem::path m_file;
    bool m_inMemory;
    sqlite3* m_db = nullptr;
    std::mutex m_mutex;  // the write connection and its statements
    int64_t m_clock = 0;
    SqliteStatement m_find;
    SqliteStatement m_insert;
    SqliteStatement m_positions;
    SqliteStatement m_update;
    SqliteStatement m_own;
    SqliteStatement m_saveClock;
    std::array<SqliteStatement, 3> m_top;
    std::shared_mutex m_ranksMutex;
    std::array<Ranks, 3> m_ranks;
    std::atomic<bool> m_closing{false};
    std::vector<std::thread> m_rankLoaders;
    std::mutex m_queueMutex;
    std::vector<PendingUpdate*> m_queue;  // updates waiting for the write connection
    std::mutex m_readersMutex;
    std::vector<std::unique_ptr<Reader>> m_idleReaders;
    std::mutex m_checkpointMutex;
    std::condition_variable m_checkpointWake;
    bool m_stopping = false;
    std::thread m_checkpointer;  // copies the log into the database file, off the write path
};

}  // namespace bopli::server

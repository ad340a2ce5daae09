/*
 * Keeps users and their three ranked values in SQLite and answers a user's rank from sorted
 * indexes in memory. Writes run under `m_mutex` on one connection: a write stamps changed values
 * with a tick of `m_clock`, commits, then hands its rank moves to `ApplyMoves` still under the
 * lock, so the indexes see them in commit order. `m_queueMutex` and `m_ranksMutex` may be taken
 * while `m_mutex` is held, not the other way round. Loader threads fill the indexes from snapshots
 * opened in the constructor and another thread checkpoints the log; the destructor joins them
 * before closing the connection.
 */
#include "server/SqliteStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>

#include "server/ServerLog.h"

namespace bopli::server {

namespace {

// IF NOT EXISTS leaves the tables of an existing file as they are, so a column added here does not
// reach it. `m_insert` names no columns and depends on their order in `users`.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS users(
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,
    avatar INTEGER NOT NULL,
    level INTEGER NOT NULL, level_at INTEGER NOT NULL,
    coin INTEGER NOT NULL, coin_at INTEGER NOT NULL,
    skin INTEGER NOT NULL, skin_at INTEGER NOT NULL,
    point INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS users_by_level ON users(level DESC, level_at);
CREATE INDEX IF NOT EXISTS users_by_coin ON users(coin DESC, coin_at);
CREATE INDEX IF NOT EXISTS users_by_skin ON users(skin DESC, skin_at);
CREATE TABLE IF NOT EXISTS clock(tick INTEGER NOT NULL);
)";

// `ReadRow` and `ReadCriteria` read these by position. Where the position columns follow these
// six, they start at column 6.
constexpr const char* kColumns = "name, avatar, level, point, skin, coin";
// In the order of Ordering.
constexpr const char* kPositionColumns = "level, level_at, coin, coin_at, skin, skin_at";
constexpr std::chrono::milliseconds kCheckpointInterval{500};

Criteria ReadCriteria(const SqliteStatement& row, int first) {
    return Criteria{.level = static_cast<int32_t>(row.ColumnInt(first)),
                    .point = static_cast<int32_t>(row.ColumnInt(first + 1)),
                    .skin = static_cast<int32_t>(row.ColumnInt(first + 2)),
                    .coin = static_cast<int32_t>(row.ColumnInt(first + 3))};
}

RankRow ReadRow(const SqliteStatement& row) {
    return RankRow{.name = row.ColumnText(0),
                   .avatar = static_cast<int>(row.ColumnInt(1)),
                   .criteria = ReadCriteria(row, 2)};
}

// The caller must close the connection. SQLITE_OPEN_NOMUTEX drops SQLite's own lock on it, so one
// thread at a time may use it: `m_mutex` guards the store's own, and a reader's belongs to the
// thread that acquired it.
sqlite3* OpenConnection(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle, which holds the error text and has to be closed.
        const std::string error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close_v2(db);
        throw StoreError("sqlite: cannot open " + file.string() + ": " + error);
    }
    // Wait up to 5000 ms for another connection's lock before a call fails as busy.
    sqlite3_busy_timeout(db, 5000);
    return db;
}

// With rows (50, 3), (40, 5) and (40, 9), the count ahead of (40, 9) is 1 higher value plus 1
// earlier equal value, so 2. Each half is a single range of the ordering's index.
std::string CountAheadQuery(Ordering ordering) {
    return fmt::format(
        "SELECT (SELECT count(*) FROM users WHERE {0} > ?1) + "
        "(SELECT count(*) FROM users WHERE {0} = ?1 AND {0}_at < ?2)",
        OrderingName(ordering));
}

const std::string& OwnRowQuery() {
    static const std::string query =
        fmt::format("SELECT {}, {} FROM users WHERE id = ?1", kColumns, kPositionColumns);
    return query;
}

}  // namespace

// A read connection with its prepared statements, lent to one thread at a time by `AcquireReader`.
struct SqliteStore::Reader {
    explicit Reader(const std::filesystem::path& file) : db(OpenConnection(file)) {
        bool prepared = own.Prepare(db, OwnRowQuery()) == SQLITE_OK;
        // After a failed prepare, `&&` skips the rest, so the error text below still belongs to
        // that failure.
        for (Ordering ordering : kOrderings) {
            prepared = prepared && countAhead[static_cast<int>(ordering)].Prepare(
                                       db, CountAheadQuery(ordering)) == SQLITE_OK;
        }
        if (!prepared)
            throw StoreError(std::string("sqlite: cannot prepare a read: ") + sqlite3_errmsg(db));
    }
    // SQLite closes the connection once the statements, finalized after this body, are gone.
    ~Reader() { sqlite3_close_v2(db); }

    // How many rows rank before (value, moment), counted on the database's index.
    int64_t CountAhead(Ordering ordering, int32_t value, int64_t reachedAt) {
        SqliteStatement& count = countAhead[static_cast<int>(ordering)];
        count.BindInt(1, value);
        count.BindInt(2, reachedAt);
        const int step = count.Step();
        const int64_t ahead = step == SQLITE_ROW ? count.ColumnInt(0) : 0;
        // The count is taken out first because the reset ends the row. An unfinished read would
        // hold its snapshot open and keep checkpoints from passing it.
        count.Reset();
        if (step != SQLITE_ROW)
            throw StoreError("sqlite: cannot count a rank");
        return ahead;
    }

    sqlite3* db;
    SqliteStatement own;
    std::array<SqliteStatement, 3> countAhead;
};

SqliteStore::Positions SqliteStore::ReadPositions(const SqliteStatement& row, int first) {
    Positions positions;
    // Value and moment alternate: with `first` 6, ordering 1 has its value in column 8 and its
    // moment in column 9.
    for (int i = 0; i < 3; ++i) {
        positions.values[i] = static_cast<int32_t>(row.ColumnInt(first + 2 * i));
        positions.reachedAt[i] = row.ColumnInt(first + 2 * i + 1);
    }
    return positions;
}

SqliteStore::SqliteStore(const std::filesystem::path& file)
    : m_file(file), m_inMemory(file == ":memory:"), m_db(OpenConnection(file)) {
    // WAL with NORMAL sync: a commit survives a crash of the process; only a power cut can
    // take back the last commits.
    Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
    // Checkpoints sync the database file; they run on a thread of their own (below), not in
    // the middle of a commit that writers wait for.
    if (!m_inMemory)
        Execute("PRAGMA wal_autocheckpoint=0;");
    // Goes before the prepares, because SQLite looks up table names when it prepares a statement.
    Execute(kSchema);

    auto prepare = [this](SqliteStatement& statement, const std::string& sql) {
        if (statement.Prepare(m_db, sql) != SQLITE_OK)
            Fail("prepare");
    };
    prepare(m_find, fmt::format("SELECT id, {} FROM users WHERE id = ?1", kColumns));
    // ?8 is bound once and fills all three moment columns. A taken id or name changes no row
    // instead of raising an error, and `Insert` tells the two apart by the change count.
    prepare(m_insert,
            "INSERT INTO users VALUES(?1, ?2, ?3, ?4, ?8, ?7, ?8, ?6, ?8, ?5) "
            "ON CONFLICT DO NOTHING");
    prepare(m_positions, std::string("SELECT ") + kPositionColumns + " FROM users WHERE id = ?1");
    prepare(m_update,
            "UPDATE users SET level = ?2, level_at = ?3, coin = ?4, coin_at = ?5, skin = ?6, "
            "skin_at = ?7, point = ?8 WHERE id = ?1");
    prepare(m_own,
            fmt::format("SELECT {}, {} FROM users WHERE id = ?1", kColumns, kPositionColumns));
    for (Ordering ordering : kOrderings) {
        prepare(m_top[static_cast<int>(ordering)],
                fmt::format("SELECT {0} FROM users ORDER BY {1} DESC, {1}_at LIMIT ?1", kColumns,
                            OrderingName(ordering)));
    }
    ReadClock();
    // An UPDATE is enough, since `ReadClock` has just found or added the row.
    prepare(m_saveClock, "UPDATE clock SET tick = ?1");
    StartLoadingRanks();
    if (!m_inMemory)
        m_checkpointer = std::thread([this] { Checkpoint(); });
}

// The clock is kept in a row of its own; a file written before that row existed has it
// recovered from the moments of its rows, once.
void SqliteStore::ReadClock() {
    SqliteStatement saved;
    if (saved.Prepare(m_db, "SELECT tick FROM clock") != SQLITE_OK)
        Fail("read the clock");
    if (saved.Step() == SQLITE_ROW) {
        m_clock = saved.ColumnInt(0);
        return;
    }
    // With maxima 3, 7 and 5 the clock resumes at 7 and the next write gets 8. On an empty table
    // the maxima are NULL, which SQLite converts to 0.
    SqliteStatement scan;
    if (scan.Prepare(m_db, "SELECT max(max(level_at), max(coin_at), max(skin_at)) FROM users") !=
            SQLITE_OK ||
        scan.Step() != SQLITE_ROW)
        Fail("read the clock");
    m_clock = scan.ColumnInt(0);
    SqliteStatement insert;
    if (insert.Prepare(m_db, "INSERT INTO clock VALUES(?1)") != SQLITE_OK ||
        insert.BindInt(1, m_clock) != SQLITE_OK || insert.Execute() != SQLITE_OK)
        Fail("save the clock");
}

// Called inside the transaction that writes the moments, so tick and rows are committed or rolled
// back together and a reopened store does not hand out a used moment again.
void SqliteStore::SaveClock() {
    m_saveClock.BindInt(1, m_clock);
    if (m_saveClock.Execute() != SQLITE_OK)
        Fail("save the clock");
}

// Each ordering loads on a thread of its own from a snapshot taken here, before any write;
// the writes after it wait in `pending` until the index is in. A private in-memory database
// has one connection only, so it loads here.
void SqliteStore::StartLoadingRanks() {
    for (Ordering ordering : kOrderings) {
        const int i = static_cast<int>(ordering);
        sqlite3* db = m_inMemory ? m_db : OpenConnection(m_file);
        auto rows = std::make_unique<SqliteStatement>();
        // The first step, not the prepare, opens the read snapshot, so it runs here and not on the
        // loader thread. Otherwise a write could commit first and be both in the snapshot and in
        // `pending`.
        int first = SQLITE_ERROR;
        if (rows->Prepare(db, fmt::format("SELECT {0}, {0}_at FROM users ORDER BY {0} DESC, {0}_at",
                                          OrderingName(ordering))) == SQLITE_OK)
            first = rows->Step();
        // SQLITE_DONE means an empty table, which loads as an empty index.
        if (first != SQLITE_ROW && first != SQLITE_DONE) {
            const std::string error = sqlite3_errmsg(db);
            rows.reset();
            if (db != m_db)
                sqlite3_close_v2(db);
            throw StoreError("sqlite: cannot read the ranks: " + error);
        }
        if (m_inMemory) {
            LoadRanks(i, nullptr, std::move(rows), first);
        } else {
            // The loader takes over the connection and closes it; `mutable` lets the lambda move
            // `rows` on.
            m_rankLoaders.emplace_back([this, i, db, first, rows = std::move(rows)]() mutable {
                LoadRanks(i, db, std::move(rows), first);
            });
        }
    }
}

// `rows` has stepped once already (`first`); `db` is its connection, closed here, or none
// for the store's own. An ordering whose load fails keeps counting its ranks on the database.
void SqliteStore::LoadRanks(int ordering, sqlite3* db, std::unique_ptr<SqliteStatement> rows,
                            int first) {
    const auto started = std::chrono::steady_clock::now();
    // Filled as a local without the lock, so ranks and writes carry on during a long load.
    RankIndex index;
    int step = first;
    for (; step == SQLITE_ROW && !m_closing; step = rows->Step())
        index.Insert(static_cast<int32_t>(rows->ColumnInt(0)), rows->ColumnInt(1));
    if (step != SQLITE_DONE && !m_closing)
        ServerLog::Error("sqlite: cannot load the ranks: {}", sqlite3_errmsg(db ? db : m_db));
    rows.reset();
    if (db)
        sqlite3_close_v2(db);
    // Stopped by closing or by an error: a partly filled index is not installed.
    if (step != SQLITE_DONE)
        return;
    const std::size_t count = index.size();
    {
        // Installing, replaying and setting `loaded` under one exclusive lock leaves no gap: a
        // move goes either to `pending` before this or to the index after it.
        std::unique_lock ranks(m_ranksMutex);
        Ranks& state = m_ranks[ordering];
        state.index = std::move(index);
        // Replayed in commit order, since a move can start where an earlier one ended: (40, 5) to
        // (60, 9), then (60, 9) to (70, 12).
        for (const RankMove& move : state.pending) {
            if (move.from)
                state.index.Erase(move.from->first, move.from->second);
            state.index.Insert(move.to.first, move.to.second);
        }
        state.pending.clear();
        state.loaded = true;
    }
    if (!m_inMemory) {
        ServerLog::Info("{} ranks of {} users loaded in {} ms", OrderingName(kOrderings[ordering]),
                        count,
                        std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - started)
                            .count());
    }
}

void SqliteStore::Checkpoint() {
    sqlite3* db = OpenConnection(m_file);
    std::unique_lock lock(m_checkpointMutex);
    while (!m_stopping) {
        // A spurious wake only brings the checkpoint forward. The mutex is released while it runs,
        // so the destructor can set `m_stopping` without waiting for the disk.
        m_checkpointWake.wait_for(lock, kCheckpointInterval);
        lock.unlock();
        // A passive checkpoint copies what it can without waiting for readers or writers; what
        // remains is left to a later round.
        if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) !=
            SQLITE_OK)
            ServerLog::Error("sqlite: checkpoint failed: {}", sqlite3_errmsg(db));
        lock.lock();
    }
    sqlite3_close_v2(db);
}

SqliteStore::~SqliteStore() {
    // Lets the loaders stop at their next row instead of reading to the end.
    m_closing = true;
    for (std::thread& loader : m_rankLoaders)
        loader.join();
    if (m_checkpointer.joinable()) {
        {
            // Set under the mutex so that the checkpointer cannot test the flag, miss the notify
            // and sleep out its interval.
            std::lock_guard lock(m_checkpointMutex);
            m_stopping = true;
        }
        m_checkpointWake.notify_all();
        m_checkpointer.join();
    }
    // Deferred by SQLite until the statements, finalized after this body, are gone.
    sqlite3_close_v2(m_db);
}

// Takes the last error of the write connection, so call it before another statement runs there.
void SqliteStore::Fail(const char* what) const {
    throw StoreError(fmt::format("sqlite: cannot {}: {}", what, sqlite3_errmsg(m_db)));
}

void SqliteStore::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // SQLite allocated the text, so it is copied and then freed before the throw.
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw StoreError("sqlite: " + message);
    }
}

std::optional<User> SqliteStore::FindUser(const std::string& id) {
    std::lock_guard lock(m_mutex);
    m_find.BindText(1, id);
    const int step = m_find.Step();
    std::optional<User> user;
    if (step == SQLITE_ROW) {
        user = User{.id = m_find.ColumnText(0),
                    .name = m_find.ColumnText(1),
                    .avatar = static_cast<int>(m_find.ColumnInt(2)),
                    .criteria = ReadCriteria(m_find, 3)};
    }
    // The columns are read before the reset, which ends the row and makes the statement ready to
    // bind again.
    m_find.Reset();
    if (step != SQLITE_ROW && step != SQLITE_DONE)
        Fail("find a user");
    return user;
}

bool SqliteStore::Insert(const User& user, std::vector<RankMove>& moves) {
    const Criteria& c = user.criteria;
    m_insert.BindText(1, user.id);
    m_insert.BindText(2, user.name);
    m_insert.BindInt(3, user.avatar);
    m_insert.BindInt(4, c.level);
    m_insert.BindInt(5, c.point);
    m_insert.BindInt(6, c.skin);
    m_insert.BindInt(7, c.coin);
    // Inserts and updates each take a new tick, so equal values still have a definite order. A
    // tick spent on a refused insert leaves a gap, which does no harm because only the order of
    // moments counts.
    const int64_t reachedAt = ++m_clock;
    m_insert.BindInt(8, reachedAt);
    if (m_insert.Execute() != SQLITE_OK)
        Fail("add a user");
    if (sqlite3_changes(m_db) != 1)
        return false;
    // A new user has no entry to erase: level 5 reached at tick 12 becomes a move from nothing to
    // (5, 12).
    for (Ordering ordering : kOrderings)
        moves.push_back(
            {static_cast<int>(ordering), std::nullopt, {c.ValueOf(ordering), reachedAt}});
    return true;
}

// Call after the commit with `m_mutex` held. `from` must be the exact pair the index holds,
// because entries are erased by value and moment.
void SqliteStore::ApplyMoves(const std::vector<RankMove>& moves) {
    std::unique_lock ranks(m_ranksMutex);
    for (const RankMove& move : moves) {
        Ranks& state = m_ranks[move.ordering];
        if (!state.loaded) {
            state.pending.push_back(move);
            continue;
        }
        if (move.from)
            state.index.Erase(move.from->first, move.from->second);
        state.index.Insert(move.to.first, move.to.second);
    }
}

// False when the id or name is taken: no moves were recorded and the transaction commits without a
// change.
bool SqliteStore::CreateUser(const User& user) {
    std::lock_guard lock(m_mutex);
    std::vector<RankMove> moves;
    InTransaction([&] {
        if (Insert(user, moves))
            SaveClock();
    });
    ApplyMoves(moves);
    return !moves.empty();
}

void SqliteStore::InTransaction(const std::function<void()>& work) {
    Execute("BEGIN");
    // BEGIN stays outside, since there is nothing to roll back when it fails. A failed COMMIT is
    // rolled back like a failure in `work`.
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        // Not through `Execute`, which could throw and replace the first error. The result is
        // ignored because SQLite may already have rolled back by itself.
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqliteStore::Import(std::span<const User> users) {
    std::lock_guard lock(m_mutex);
    std::vector<RankMove> moves;
    InTransaction([&] {
        // One conflict throws out of the transaction, so no user of the batch is stored and the
        // collected moves are dropped.
        for (const User& user : users) {
            if (!Insert(user, moves))
                throw StoreError("sqlite: import: the id or name of " + user.name + " is taken");
        }
        SaveClock();
    });
    ApplyMoves(moves);
}

// Queued writers are committed together: whoever holds the write connection next commits
// every update queued by then in one transaction, and each writer returns once its own update
// has been committed (or has failed with the whole group).
bool SqliteStore::UpdateCriteria(const std::string& id, const Criteria& criteria) {
    // The queue holds a pointer to this local, which refers to the caller's arguments. Both stay
    // valid because the function returns only after the group with this update is finished.
    PendingUpdate update(id, criteria);
    {
        std::lock_guard queue(m_queueMutex);
        m_queue.push_back(&update);
    }
    std::lock_guard lock(m_mutex);
    // While A commits, B and C queue up. B gets the lock next and commits both; C then finds
    // `done` set and returns its own result. `done` is read and written under `m_mutex`.
    if (!update.done)
        CommitQueued();
    if (update.error)
        std::rethrow_exception(update.error);
    return update.found;
}

void SqliteStore::CommitQueued() {
    std::vector<PendingUpdate*> group;
    {
        std::lock_guard queue(m_queueMutex);
        group.swap(m_queue);
    }
    std::vector<RankMove> moves;
    try {
        InTransaction([&] {
            // In queue order, so a second update of the same user reads what the first wrote in
            // this transaction. An unknown id gives false without failing the group.
            for (PendingUpdate* update : group)
                update->found = Apply(*update, moves);
            SaveClock();
        });
    } catch (...) {
        // The rollback undid the whole group, so each writer gets the exception and rethrows it on
        // its own thread.
        for (PendingUpdate* update : group) {
            update->error = std::current_exception();
            update->done = true;
        }
        return;
    }
    // Comes before the lock is released, so a writer that asks for a rank after its update returns
    // finds the index already moved.
    ApplyMoves(moves);
    for (PendingUpdate* update : group)
        update->done = true;
}

bool SqliteStore::Apply(const PendingUpdate& update, std::vector<RankMove>& moves) {
    m_positions.BindText(1, update.id);
    const int step = m_positions.Step();
    const Positions old = step == SQLITE_ROW ? ReadPositions(m_positions, 0) : Positions{};
    m_positions.Reset();
    if (step != SQLITE_ROW) {
        if (step != SQLITE_DONE)
            Fail("read a user");
        return false;
    }
    // A moment changes only with its value.
    Positions now = old;
    const int64_t tick = ++m_clock;
    // Coin 100 reached at 7 and skin 3 reached at 5, updated to coin 120 and skin 3 at tick 9,
    // give coin (120, 9), an unchanged skin (3, 5) and a move for coin alone.
    for (Ordering ordering : kOrderings) {
        const int i = static_cast<int>(ordering);
        now.values[i] = update.criteria.ValueOf(ordering);
        if (now.values[i] != old.values[i]) {
            now.reachedAt[i] = tick;
            moves.push_back({i, std::pair(old.values[i], old.reachedAt[i]),
                             std::pair(now.values[i], now.reachedAt[i])});
        }
    }
    m_update.BindText(1, update.id);
    // Ordering 1 binds parameters 4 and 5, its value and its moment, matching the SET list of
    // `m_update`.
    for (int i = 0; i < 3; ++i) {
        m_update.BindInt(2 + 2 * i, now.values[i]);
        m_update.BindInt(3 + 2 * i, now.reachedAt[i]);
    }
    // `point` has no ordering, so it is written without a moment or a rank move.
    m_update.BindInt(8, update.criteria.point);
    if (m_update.Execute() != SQLITE_OK)
        Fail("update a user");
    return true;
}

std::optional<RankRow> SqliteStore::ReadRank(SqliteStatement& own, Reader* counter,
                                             const std::string& id, Ordering ordering) {
    own.BindText(1, id);
    const int step = own.Step();
    std::optional<RankRow> row;
    Positions positions{};
    if (step == SQLITE_ROW) {
        row = ReadRow(own);
        positions = ReadPositions(own, 6);
    }
    own.Reset();
    // Does not use `Fail`, because `own` may belong to a reader while `Fail` reports on the write
    // connection.
    if (step != SQLITE_ROW && step != SQLITE_DONE)
        throw StoreError("sqlite: cannot read a user's rank");
    if (!row)
        return row;
    const int i = static_cast<int>(ordering);
    {
        std::shared_lock ranks(m_ranksMutex);
        if (m_ranks[i].loaded) {
            // With nobody ahead the rank is 1.
            row->rank = m_ranks[i].index.Ahead(positions.values[i], positions.reachedAt[i]) + 1;
            return row;
        }
    }
    // Reached with the shared lock released, so a slow count does not hold up `ApplyMoves`.
    row->rank = counter->CountAhead(ordering, positions.values[i], positions.reachedAt[i]) + 1;
    return row;
}

std::unique_ptr<SqliteStore::Reader> SqliteStore::AcquireReader() {
    {
        std::lock_guard lock(m_readersMutex);
        if (!m_idleReaders.empty()) {
            std::unique_ptr<Reader> reader = std::move(m_idleReaders.back());
            m_idleReaders.pop_back();
            return reader;
        }
    }
    // Opened after the pool's lock is dropped, so other threads need not wait for it. The pool
    // thus grows to the number of ranks read at once.
    return std::make_unique<Reader>(m_file);
}

void SqliteStore::ReleaseReader(std::unique_ptr<Reader> reader) {
    std::lock_guard lock(m_readersMutex);
    m_idleReaders.push_back(std::move(reader));
}

std::optional<RankRow> SqliteStore::Rank(const std::string& id, Ordering ordering) {
    // A private in-memory database has one connection only.
    if (m_inMemory) {
        std::lock_guard lock(m_mutex);
        return ReadRank(m_own, nullptr, id, ordering);
    }
    std::unique_ptr<Reader> reader = AcquireReader();
    std::optional<RankRow> row = ReadRank(reader->own, reader.get(), id, ordering);
    // If `ReadRank` throws, the reader is destroyed instead of going back to the pool.
    ReleaseReader(std::move(reader));
    return row;
}

std::vector<RankRow> SqliteStore::Top(Ordering ordering, int count) {
    std::lock_guard lock(m_mutex);
    SqliteStatement& top = m_top[static_cast<int>(ordering)];
    top.BindInt(1, count);
    std::vector<RankRow> rows;
    int step;
    while ((step = top.Step()) == SQLITE_ROW) {
        rows.push_back(ReadRow(top));
        // The size after the push is the rank, so the first row gets 1.
        rows.back().rank = static_cast<int64_t>(rows.size());
    }
    top.Reset();
    if (step != SQLITE_DONE)
        Fail("list the top rows");
    return rows;
}

}  // namespace bopli::server

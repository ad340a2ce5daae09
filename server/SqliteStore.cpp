#include "server/SqliteStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace bopli::server {

namespace {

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
)";

constexpr const char* kColumns = "name, avatar, level, point, skin, coin";
// In the order of Ordering.
constexpr const char* kPositionColumns = "level, level_at, coin, coin_at, skin, skin_at";
constexpr Ordering kOrderings[] = {Ordering::Level, Ordering::Coin, Ordering::Skin};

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

}  // namespace

SqliteStore::Positions SqliteStore::ReadPositions(const SqliteStatement& row, int first) {
    Positions positions;
    for (int i = 0; i < 3; ++i) {
        positions.values[i] = static_cast<int32_t>(row.ColumnInt(first + 2 * i));
        positions.reachedAt[i] = row.ColumnInt(first + 2 * i + 1);
    }
    return positions;
}

SqliteStore::SqliteStore(const std::filesystem::path& file) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &m_db, flags, nullptr) != SQLITE_OK)
        Fail("open");
    sqlite3_busy_timeout(m_db, 5000);
    // WAL with NORMAL sync: a commit survives a crash of the process; only a power cut can
    // take back the last commits.
    Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
    Execute(kSchema);

    SqliteStatement clock;
    if (clock.Prepare(m_db, "SELECT max(max(level_at), max(coin_at), max(skin_at)) FROM users") !=
            SQLITE_OK ||
        clock.Step() != SQLITE_ROW)
        Fail("read the clock");
    m_clock = clock.ColumnInt(0);

    auto prepare = [this](SqliteStatement& statement, const std::string& sql) {
        if (statement.Prepare(m_db, sql) != SQLITE_OK)
            Fail("prepare");
    };
    prepare(m_find, fmt::format("SELECT id, {} FROM users WHERE id = ?1", kColumns));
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
    LoadRankIndexes();
}

void SqliteStore::LoadRankIndexes() {
    SqliteStatement all;
    if (all.Prepare(m_db, std::string("SELECT ") + kPositionColumns + " FROM users") != SQLITE_OK)
        Fail("read the ranks");
    int step;
    while ((step = all.Step()) == SQLITE_ROW) {
        const Positions positions = ReadPositions(all, 0);
        for (int i = 0; i < 3; ++i)
            m_ranks[i].Insert(positions.values[i], positions.reachedAt[i]);
    }
    if (step != SQLITE_DONE)
        Fail("read the ranks");
}

SqliteStore::~SqliteStore() {
    // Deferred by SQLite until the statements, finalized after this body, are gone.
    sqlite3_close_v2(m_db);
}

void SqliteStore::Fail(const char* what) const {
    throw StoreError(fmt::format("sqlite: cannot {}: {}", what, sqlite3_errmsg(m_db)));
}

void SqliteStore::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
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
    m_find.Reset();
    if (step != SQLITE_ROW && step != SQLITE_DONE)
        Fail("find a user");
    return user;
}

bool SqliteStore::Insert(const User& user) {
    const Criteria& c = user.criteria;
    m_insert.BindText(1, user.id);
    m_insert.BindText(2, user.name);
    m_insert.BindInt(3, user.avatar);
    m_insert.BindInt(4, c.level);
    m_insert.BindInt(5, c.point);
    m_insert.BindInt(6, c.skin);
    m_insert.BindInt(7, c.coin);
    const int64_t reachedAt = ++m_clock;
    m_insert.BindInt(8, reachedAt);
    if (m_insert.Execute() != SQLITE_OK)
        Fail("add a user");
    if (sqlite3_changes(m_db) != 1)
        return false;
    for (Ordering ordering : kOrderings)
        m_ranks[static_cast<int>(ordering)].Insert(c.ValueOf(ordering), reachedAt);
    return true;
}

bool SqliteStore::CreateUser(const User& user) {
    std::lock_guard lock(m_mutex);
    return Insert(user);
}

void SqliteStore::Import(std::span<const User> users) {
    std::lock_guard lock(m_mutex);
    Execute("BEGIN");
    try {
        for (const User& user : users) {
            if (!Insert(user))
                throw StoreError("sqlite: import: the id or name of " + user.name + " is taken");
        }
        Execute("COMMIT");
    } catch (...) {
        Execute("ROLLBACK");
        m_ranks = {};
        LoadRankIndexes();
        throw;
    }
}

bool SqliteStore::UpdateCriteria(const std::string& id, const Criteria& criteria) {
    std::lock_guard lock(m_mutex);
    m_positions.BindText(1, id);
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
    for (Ordering ordering : kOrderings) {
        const int i = static_cast<int>(ordering);
        now.values[i] = criteria.ValueOf(ordering);
        if (now.values[i] != old.values[i])
            now.reachedAt[i] = tick;
    }
    m_update.BindText(1, id);
    for (int i = 0; i < 3; ++i) {
        m_update.BindInt(2 + 2 * i, now.values[i]);
        m_update.BindInt(3 + 2 * i, now.reachedAt[i]);
    }
    m_update.BindInt(8, criteria.point);
    if (m_update.Execute() != SQLITE_OK)
        Fail("update a user");
    for (int i = 0; i < 3; ++i) {
        if (now.reachedAt[i] == old.reachedAt[i])
            continue;
        m_ranks[i].Erase(old.values[i], old.reachedAt[i]);
        m_ranks[i].Insert(now.values[i], now.reachedAt[i]);
    }
    return true;
}

std::optional<RankRow> SqliteStore::Rank(const std::string& id, Ordering ordering) {
    std::lock_guard lock(m_mutex);
    m_own.BindText(1, id);
    const int step = m_own.Step();
    std::optional<RankRow> own;
    if (step == SQLITE_ROW) {
        own = ReadRow(m_own);
        const Positions positions = ReadPositions(m_own, 6);
        const int i = static_cast<int>(ordering);
        own->rank = m_ranks[i].Ahead(positions.values[i], positions.reachedAt[i]) + 1;
    }
    m_own.Reset();
    if (step != SQLITE_ROW && step != SQLITE_DONE)
        Fail("read a user");
    return own;
}

std::vector<RankRow> SqliteStore::Top(Ordering ordering, int count) {
    std::lock_guard lock(m_mutex);
    SqliteStatement& top = m_top[static_cast<int>(ordering)];
    top.BindInt(1, count);
    std::vector<RankRow> rows;
    int step;
    while ((step = top.Step()) == SQLITE_ROW) {
        rows.push_back(ReadRow(top));
        rows.back().rank = static_cast<int64_t>(rows.size());
    }
    top.Reset();
    if (step != SQLITE_DONE)
        Fail("list the top rows");
    return rows;
}

}  // namespace bopli::server

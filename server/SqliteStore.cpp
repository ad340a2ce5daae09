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
    // Right-hand sides read the row as it was, so a moment changes only with its value.
    prepare(m_update,
            "UPDATE users SET "
            "level_at = CASE WHEN level = ?2 THEN level_at ELSE ?6 END, level = ?2, "
            "coin_at = CASE WHEN coin = ?5 THEN coin_at ELSE ?6 END, coin = ?5, "
            "skin_at = CASE WHEN skin = ?4 THEN skin_at ELSE ?6 END, skin = ?4, "
            "point = ?3 WHERE id = ?1");
    prepare(m_own, fmt::format("SELECT {}, level_at, coin_at, skin_at FROM users WHERE id = ?1",
                               kColumns));
    for (Ordering ordering : {Ordering::Level, Ordering::Coin, Ordering::Skin}) {
        const std::string column = OrderingName(ordering);
        OrderingStatements& statements = m_orderings[static_cast<int>(ordering)];
        prepare(statements.top, fmt::format("SELECT {0} FROM users ORDER BY {1} DESC, {1}_at "
                                            "LIMIT ?1",
                                            kColumns, column));
        prepare(statements.ahead,
                fmt::format("SELECT (SELECT count(*) FROM users WHERE {0} > ?1) + "
                            "(SELECT count(*) FROM users WHERE {0} = ?1 AND {0}_at < ?2)",
                            column));
    }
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
    m_insert.BindInt(8, ++m_clock);
    if (m_insert.Execute() != SQLITE_OK)
        Fail("add a user");
    return sqlite3_changes(m_db) == 1;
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
        throw;
    }
}

bool SqliteStore::UpdateCriteria(const std::string& id, const Criteria& criteria) {
    std::lock_guard lock(m_mutex);
    m_update.BindText(1, id);
    m_update.BindInt(2, criteria.level);
    m_update.BindInt(3, criteria.point);
    m_update.BindInt(4, criteria.skin);
    m_update.BindInt(5, criteria.coin);
    m_update.BindInt(6, ++m_clock);
    if (m_update.Execute() != SQLITE_OK)
        Fail("update a user");
    return sqlite3_changes(m_db) == 1;
}

std::optional<Standing> SqliteStore::List(const std::string& id, Ordering ordering, int count) {
    std::lock_guard lock(m_mutex);
    m_own.BindText(1, id);
    int step = m_own.Step();
    if (step != SQLITE_ROW) {
        m_own.Reset();
        if (step != SQLITE_DONE)
            Fail("read a user");
        return std::nullopt;
    }
    Standing standing;
    standing.own = ReadRow(m_own);
    const int64_t reachedAt = m_own.ColumnInt(6 + static_cast<int>(ordering));
    m_own.Reset();

    OrderingStatements& statements = m_orderings[static_cast<int>(ordering)];
    statements.ahead.BindInt(1, standing.own.criteria.ValueOf(ordering));
    statements.ahead.BindInt(2, reachedAt);
    step = statements.ahead.Step();
    if (step == SQLITE_ROW)
        standing.own.rank = statements.ahead.ColumnInt(0) + 1;
    statements.ahead.Reset();
    if (step != SQLITE_ROW)
        Fail("rank a user");

    statements.top.BindInt(1, count);
    while ((step = statements.top.Step()) == SQLITE_ROW) {
        standing.top.push_back(ReadRow(statements.top));
        standing.top.back().rank = static_cast<int64_t>(standing.top.size());
    }
    statements.top.Reset();
    if (step != SQLITE_DONE)
        Fail("list the top rows");
    return standing;
}

}  // namespace bopli::server

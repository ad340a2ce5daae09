/*
 * Wraps the SQLite C calls for one prepared statement. Prepare compiles the SQL, the Bind calls
 * fill its parameters (numbered from 1), Step moves to the next row and the Column calls read it
 * (numbered from 0). After stepping, a statement must be Reset before it is bound again.
 */
#include "engine/storage/SqliteStatement.h"

#include <sqlite3.h>

namespace bopli {

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

int SqliteStatement::Prepare(sqlite3* db, std::string_view sql) {
    // Finalizing null does nothing, so a first Prepare and a repeated one take the same path.
    sqlite3_finalize(statement_);
    statement_ = nullptr;
    return sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
}

int SqliteStatement::BindInt(int index, std::int64_t value) {
    return sqlite3_bind_int64(statement_, index, value);
}

int SqliteStatement::BindDouble(int index, double value) {
    return sqlite3_bind_double(statement_, index, value);
}

int SqliteStatement::BindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the view may end right after
    // it.
    return sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

int SqliteStatement::Step() {
    return sqlite3_step(statement_);
}

int SqliteStatement::Execute() {
    const int rc = Step();
    Reset();
    // A statement that yields a row gives SQLITE_ROW, which is returned as a failure.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SqliteStatement::Reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

bool SqliteStatement::IsNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::int64_t SqliteStatement::ColumnInt(int column) const {
    return sqlite3_column_int64(statement_, column);
}

double SqliteStatement::ColumnDouble(int column) const {
    return sqlite3_column_double(statement_, column);
}

std::string SqliteStatement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // Asked for after the text, because fetching the text may convert the value and change its
    // byte count.
    const int size = sqlite3_column_bytes(statement_, column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

}  // namespace bopli

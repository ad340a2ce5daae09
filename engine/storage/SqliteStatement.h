#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace bopli {

// Owns one prepared SQLite statement. Bind and step return SQLite result codes.
class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    int Prepare(sqlite3* db, std::string_view sql);

    int BindInt(int index, std::int64_t value);
    int BindDouble(int index, double value);
    int BindText(int index, std::string_view text);

    int Step();
    // Runs a statement that returns no rows, then resets it. SQLITE_OK on success.
    int Execute();
    // Clears bindings and rewinds, ending any read the statement holds open.
    void Reset();

    bool IsNull(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace bopli

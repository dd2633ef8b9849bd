// A thin hold on SQLite's C API: a database, a prepared statement and a
// transaction, each closed by its destructor. Values reach SQL only as bound
// parameters; a failure throws SqlError with SQLite's result code.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "journal/sqlite_path.h"

namespace quibo {

struct SqlError : std::runtime_error {
    SqlError(int code, const std::string& what) : std::runtime_error(what), code(code) {}
    int code;  // the primary result code (SQLITE_CORRUPT, SQLITE_BUSY, ...)
};

class Database {
public:
    Database() = default;
    // Opens or creates the file (only opens it when reading), however long
    // its path; throws when it cannot be opened at all.
    explicit Database(const std::filesystem::path& file, bool readOnly = false);
    // Read-only, taking the file as unchanging: no lock is taken and no side
    // file made, so it reads where nothing can be written. Only for a file
    // that no one writes meanwhile and whose write-ahead log, if any, has been
    // folded in (none lies beside it).
    static Database Unchanging(const std::filesystem::path& file);
    static Database InMemory();
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    sqlite3* Handle() const { return db_; }
    bool IsOpen() const { return db_ != nullptr; }
    // Runs fixed SQL with no values (schema steps, pragmas).
    void Execute(std::string_view sql);
    std::int64_t LastInsertId() const { return sqlite3_last_insert_rowid(db_); }
    // Throws SqlError for a result code other than SQLITE_OK.
    void Check(int result) const;

private:
    Database(SqliteName name, int flags);
    sqlite3* db_ = nullptr;
    HeldFolder folder_;  // closed after the database, which opened files through it
};

class Statement {
public:
    Statement(const Database& db, std::string_view sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    // Parameters count from 1, as in SQL.
    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, std::string_view text);
    // Named apart: a whole number would bind as either.
    Statement& BindReal(int index, double value);
    Statement& BindNull(int index);
    // NULL for none.
    Statement& Bind(int index, std::optional<std::int64_t> value);
    // True while a row is ready; false once the statement is done.
    bool Step();
    // Steps a statement that returns no row.
    void Run();
    void Reset();

    std::int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }
    double Real(int column) const { return sqlite3_column_double(statement_, column); }
    bool IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
    std::string Text(int column) const;

private:
    const Database& db_;
    sqlite3_stmt* statement_ = nullptr;
};

// BEGIN IMMEDIATE on construction, so that a lock held elsewhere shows at
// once; rolled back by the destructor unless committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();
    void Commit();

private:
    Database& db_;
    bool open_ = true;
};

}  // namespace quibo

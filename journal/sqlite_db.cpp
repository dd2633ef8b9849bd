/*
 * Wraps SQLite handles so each is released by its owner's destructor. Every failing result is
 * turned into a SqlError carrying the primary code. Statement keeps a reference to its Database,
 * which must outlive it. Transaction begins in its constructor and rolls back unless Commit
 * succeeds.
 */
#include "journal/sqlite_db.h"

#include <utility>

namespace quibo {

namespace {

[[noreturn]] void Throw(sqlite3* db, int result) {
    // With no handle, only the generic text for the code is available.
    std::string what = db ? sqlite3_errmsg(db) : sqlite3_errstr(result);
    throw SqlError(result & 0xff, what);
}

}  // namespace

Database::Database(const std::filesystem::path& file, bool readOnly)
    : Database(NameForSqlite(file),
               readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {}

Database Database::Unchanging(const std::filesystem::path& file) {
    return Database(UnchangingUriForSqlite(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

Database Database::InMemory() {
    return Database(SqliteName{":memory:", {}}, SQLITE_OPEN_READWRITE);
}

Database::Database(SqliteName name, int flags) : folder_(std::move(name.folder)) {
    // SQLITE_OPEN_NOFOLLOW refuses a path that is a symbolic link.
    int result = sqlite3_open_v2(name.name.c_str(), &db_, flags | SQLITE_OPEN_NOFOLLOW, QuiboVfs());
    if (result != SQLITE_OK) {
        // SQLite can hand back a handle even when the open fails, so it is closed before the
        // throw.
        std::string what = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(result);
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqlError(result & 0xff, what);
    }
    // With extended codes off, results compare directly with the primary codes.
    sqlite3_extended_result_codes(db_, 0);
}

Database::Database(Database&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), folder_(std::move(other.folder_)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        // The handle held before is closed before the other's is taken.
        sqlite3_close(db_);
        db_ = std::exchange(other.db_, nullptr);
        folder_ = std::move(other.folder_);
    }
    return *this;
}

Database::~Database() {
    sqlite3_close(db_);
}

void Database::Execute(std::string_view sql) {
    // The copy supplies the NUL terminator that sqlite3_exec needs and a string_view does not
    // promise.
    Check(sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, nullptr));
}

void Database::Check(int result) const {
    if (result != SQLITE_OK) Throw(db_, result);
}

Statement::Statement(const Database& db, std::string_view sql) : db_(db) {
    // The explicit length lets the view lack a terminator.
    db.Check(sqlite3_prepare_v2(db.Handle(), sql.data(), static_cast<int>(sql.size()), &statement_,
                                nullptr));
}

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

Statement& Statement::Bind(int index, std::int64_t value) {
    db_.Check(sqlite3_bind_int64(statement_, index, value));
    return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view may end once Bind returns.
    db_.Check(sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                                SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::BindReal(int index, double value) {
    db_.Check(sqlite3_bind_double(statement_, index, value));
    return *this;
}

Statement& Statement::BindNull(int index) {
    db_.Check(sqlite3_bind_null(statement_, index));
    return *this;
}

Statement& Statement::Bind(int index, std::optional<std::int64_t> value) {
    return value ? Bind(index, *value) : BindNull(index);
}

bool Statement::Step() {
    int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    Throw(db_.Handle(), result);
}

void Statement::Run() {
    while (Step()) {
    }
}

void Statement::Reset() {
    // The bindings are cleared too, so a reused statement starts with NULL parameters.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

std::string Statement::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(statement_, column);
    // A NULL column gives an empty string.
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

Transaction::Transaction(Database& db) : db_(db) {
    db_.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    // The result is ignored, because throwing from a destructor during unwinding would end the
    // program.
    if (open_) sqlite3_exec(db_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    db_.Execute("COMMIT");
    // open_ is cleared only after COMMIT succeeds, so a failed commit is still rolled back.
    open_ = false;
}

}  // namespace quibo

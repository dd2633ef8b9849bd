/*
 * Checks a journal's tables against the ones migrations create. It builds the expected schema by
 * migrating an empty in-memory database to the given version, then compares column lists table by
 * table.
 */
#include "journal/schema_check.h"

#include <string>
#include <vector>

#include "journal/schema.h"

namespace quibo {

namespace {

std::vector<std::string> TableNames(Database& db) {
    Statement tables(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
    std::vector<std::string> names;
    while (tables.Step())
        names.push_back(tables.Text(0));
    return names;
}

// None for a table that is not there.
std::vector<std::string> ColumnNames(Database& db, const std::string& table) {
    // The table name is bound as a parameter, and a missing table gives no rows.
    Statement columns(db, "SELECT name FROM pragma_table_info(?) ORDER BY cid");
    columns.Bind(1, table);
    std::vector<std::string> names;
    while (columns.Step())
        names.push_back(columns.Text(0));
    return names;
}

}  // namespace

bool HasTablesOfVersion(Database& db, std::int64_t version) {
    Database made = Database::InMemory();
    MigrateJournal(made, version);
    for (const std::string& table : TableNames(made))
        if (ColumnNames(db, table) != ColumnNames(made, table)) return false;
    return true;
}

}  // namespace quibo

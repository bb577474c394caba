#pragma once

#include "MemoryTable.h"

#include <QTemporaryDir>
#include <string>
#include <vector>

namespace lessons::testing {

struct NamedTable {
    std::string name;
    TableData data;
};

// Writes the tables into a new SQLite file, rows in the order given, values with the type they hold.
void writeSqlite(const std::string& path, const std::vector<NamedTable>& tables);

// Runs SQL statements on a SQLite file, made when missing: for files no table list can describe.
void execSqlite(const std::string& path, const std::string& sql);

// The content of the Jet fixture lessons.mdb as tables; without the record of 船 when asked (missing-char.mdb).
std::vector<NamedTable> fixtureTables(bool withShip = true);

// A lesson table of continuous spans: one record per character of rows, "RowNum" on the first five records.
TableData lessonTable(const std::vector<std::string>& rows, std::int64_t start);

NamedTable* findTable(std::vector<NamedTable>& tables, const std::string& name);

std::string jetFixture(const std::string& file);

}  // namespace lessons::testing

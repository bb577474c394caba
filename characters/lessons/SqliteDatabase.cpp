/*
 * Reads a SQLite lesson file opened read-only and checked by untrustedSqlite::guard before use.
 * Table names are read once from sqlite_master in rowid order when the database is built.
 * openTable accepts only one of those names, lists the table's stored columns, selects them in
 * rowid order and copies every row into a TableData. It keeps a running size estimate that aborts
 * once the table exceeds tableSizeLimit. The result is served by MemoryRecordSet, so no statement
 * stays open after openTable returns.
 */
#include "SqliteDatabase.h"

#include "MemoryTable.h"
#include "SqliteHandles.h"
#include "SqliteLimits.h"
#include "TableName.h"

namespace lessons {

namespace {

using Statement = SqliteStatement;
using Connection = SqliteConnection;

// Integer, float and NULL keep their type. Every other storage class, text or blob, is taken as
// text.
FieldValue columnValue(sqlite3_stmt* s, int i) {
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER: return FieldValue(static_cast<std::int64_t>(sqlite3_column_int64(s, i)));
    case SQLITE_FLOAT: return FieldValue(sqlite3_column_double(s, i));
    case SQLITE_NULL: return FieldValue();
    default: {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        // Asked for after sqlite3_column_text, so the byte count is that of the text form just
        // fetched.
        const int size = sqlite3_column_bytes(s, i);
        return FieldValue(std::string(bytes ? bytes : "", bytes ? static_cast<std::size_t>(size) : 0));
    }
    }
}

// A rough memory cost: the value object itself plus any text it holds.
std::size_t sizeOf(const FieldValue& value) {
    const auto* text = std::get_if<std::string>(&value.data());
    return sizeof(FieldValue) + (text ? text->size() : 0);
}

class SqliteDatabase : public Database {
public:
    explicit SqliteDatabase(Connection db) : db_(std::move(db)) { readTableNames(); }

    std::vector<std::string> tableNames() const override { return names_; }

    // Reads the table's stored columns by name: a generated column, which the file holds as a formula whose
    // value may be of any size, is never computed.
    std::unique_ptr<RecordSet> openTable(const std::string& name) override {
        // The name must be a plain name and one of the database's own tables before it is put into
        // SQL.
        if (!isPlainTableName(name) || !hasTable(name)) throw StoreError("no table " + name);
        auto table = std::make_shared<TableData>();
        table->fields = storedColumns(name);
        if (table->fields.empty()) throw StoreError("no fields in table " + name);
        std::string columns;
        for (const auto& field : table->fields) columns += (columns.empty() ? "" : ", ") + quotedName(field);
        // Each column and the table name go in through quotedName. Rowid order gives the stored
        // order the RecordSet promises.
        Statement s = prepare("SELECT " + columns + " FROM " + quotedName(name) + " ORDER BY rowid");
        const int count = static_cast<int>(table->fields.size());
        std::size_t size = 0;
        int rc;
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
            std::vector<FieldValue> row;
            row.reserve(static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i) {
                row.push_back(columnValue(s.get(), i));
                size += sizeOf(row.back());
            }
            // Checked after each whole row, so the limit stops a table at the first row that takes
            // the total past it.
            if (size > untrustedSqlite::tableSizeLimit) throw StoreError("table " + name + " is too large");
            table->rows.push_back(std::move(row));
        }
        // Any end other than SQLITE_DONE means rows were lost, so the partial table is not
        // returned.
        if (rc != SQLITE_DONE) throw StoreError(std::string("cannot read table ") + name + ": " + sqlite3_errmsg(db_.get()));
        return std::make_unique<MemoryRecordSet>(std::move(table));
    }

private:
    Statement prepare(const std::string& sql) const {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
            // Releases any statement left behind by the failed prepare before throwing.
            sqlite3_finalize(raw);
            throw StoreError(std::string("cannot read database: ") + sqlite3_errmsg(db_.get()));
        }
        return Statement(raw);
    }

    // Collects column 0 of each row as text, dropping NULLs; a step error throws.
    std::vector<std::string> texts(Statement s) const {
        std::vector<std::string> values;
        int rc;
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
            if (text) values.emplace_back(text);
        }
        if (rc != SQLITE_DONE) throw StoreError(std::string("cannot read database: ") + sqlite3_errmsg(db_.get()));
        return values;
    }

    // table_info leaves out generated and hidden columns.
    std::vector<std::string> storedColumns(const std::string& table) const {
        Statement s = prepare("SELECT name FROM pragma_table_info(?) ORDER BY cid");
        // SQLITE_TRANSIENT makes SQLite take its own copy of the table name.
        sqlite3_bind_text(s.get(), 1, table.c_str(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
        return texts(std::move(s));
    }

    void readTableNames() { names_ = texts(prepare("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid")); }

    Connection db_;
    std::vector<std::string> names_;
};

}  // namespace

std::unique_ptr<Database> openSqliteDatabase(const std::string& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // The handle is put in a Connection before rc is checked, as SQLite can hand one out even when
    // the open fails.
    Connection db(raw);
    if (rc != SQLITE_OK) throw StoreError("cannot open " + path);
    // Throws when the guard refuses the connection, before any table is read.
    if (!untrustedSqlite::guard(db.get())) throw StoreError("cannot open " + path + " safely");
    return std::make_unique<SqliteDatabase>(std::move(db));
}

}  // namespace lessons

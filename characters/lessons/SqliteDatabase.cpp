#include "SqliteDatabase.h"

#include "MemoryTable.h"
#include "SqliteHandles.h"
#include "TableName.h"

namespace lessons {

namespace {

using Statement = SqliteStatement;
using Connection = SqliteConnection;

FieldValue columnValue(sqlite3_stmt* s, int i) {
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER: return FieldValue(static_cast<std::int64_t>(sqlite3_column_int64(s, i)));
    case SQLITE_FLOAT: return FieldValue(sqlite3_column_double(s, i));
    case SQLITE_NULL: return FieldValue();
    default: {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        const int size = sqlite3_column_bytes(s, i);
        return FieldValue(std::string(bytes ? bytes : "", bytes ? static_cast<std::size_t>(size) : 0));
    }
    }
}

class SqliteDatabase : public Database {
public:
    explicit SqliteDatabase(Connection db) : db_(std::move(db)) { readTableNames(); }

    std::vector<std::string> tableNames() const override { return names_; }

    std::unique_ptr<RecordSet> openTable(const std::string& name) override {
        if (!isPlainTableName(name) || !hasTable(name)) throw StoreError("no table " + name);
        Statement s = prepare("SELECT * FROM " + quotedName(name) + " ORDER BY rowid");
        auto table = std::make_shared<TableData>();
        const int columns = sqlite3_column_count(s.get());
        for (int i = 0; i < columns; ++i) {
            const char* field = sqlite3_column_name(s.get(), i);
            table->fields.emplace_back(field ? field : "");
        }
        int rc;
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
            std::vector<FieldValue> row;
            row.reserve(static_cast<std::size_t>(columns));
            for (int i = 0; i < columns; ++i) row.push_back(columnValue(s.get(), i));
            table->rows.push_back(std::move(row));
        }
        if (rc != SQLITE_DONE) throw StoreError(std::string("cannot read table ") + name + ": " + sqlite3_errmsg(db_.get()));
        return std::make_unique<MemoryRecordSet>(std::move(table));
    }

private:
    Statement prepare(const std::string& sql) const {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
            sqlite3_finalize(raw);
            throw StoreError(std::string("cannot read database: ") + sqlite3_errmsg(db_.get()));
        }
        return Statement(raw);
    }

    void readTableNames() {
        Statement s = prepare("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
        int rc;
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
            if (text) names_.emplace_back(text);
        }
        if (rc != SQLITE_DONE) throw StoreError(std::string("cannot read database: ") + sqlite3_errmsg(db_.get()));
    }

    Connection db_;
    std::vector<std::string> names_;
};

}  // namespace

std::unique_ptr<Database> openSqliteDatabase(const std::string& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK) throw StoreError("cannot open " + path);
    return std::make_unique<SqliteDatabase>(std::move(db));
}

}  // namespace lessons

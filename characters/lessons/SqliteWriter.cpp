/*
 * Writes tables to a fresh SQLite file through a Writer that owns the connection. The constructor
 * removes any old file, opens a new one and begins a transaction; write() creates and fills one
 * table; finish() commits and closes. Failures along this path go through fail(), which maps
 * SQLite's error code to a WriteError reason, closes the connection, removes the file and throws.
 * A caller is thus left with a committed file or with no file.
 */
#include "SqliteWriter.h"

#include "LessonStore.h"
#include "SqliteHandles.h"
#include "TableName.h"

#include <cstdio>
#include <memory>

namespace lessons {

namespace {

using Connection = SqliteConnection;
using Statement = SqliteStatement;

class Writer {
public:
    explicit Writer(const std::string& path) : path_(path) {
        // Removing the old file first means SQLITE_OPEN_CREATE always starts from an empty
        // database. A failed remove, as when there is no file yet, is ignored.
        std::remove(path.c_str());
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // The handle is kept even when the open failed, so fail() can read its error code and
        // close it. A missing folder gives SQLITE_CANTOPEN and so NotWritable.
        db_.reset(raw);
        if (rc != SQLITE_OK) fail("cannot create " + path);
        // A new file that is renamed into place once complete needs no journal; the commit flushes it.
        exec("PRAGMA journal_mode = OFF");
        exec("PRAGMA synchronous = FULL");
        exec("BEGIN");
    }

    void write(const TableToWrite& table) {
        // The name is checked before it reaches any SQL. "a b" fails here with no SQLite error
        // behind it, so the reason is Other.
        if (!isPlainTableName(table.name)) fail("not a table name: " + table.name);
        std::string columns, marks;
        for (const auto& f : table.fields) {
            // Field names are quoted, and a type is appended as given. An empty type leaves the
            // column without one: {"d", ""} gives just "d", which keeps each value's own storage
            // class.
            columns += (columns.empty() ? "" : ", ") + quotedName(f.name) + (f.type.empty() ? "" : " " + f.type);
            marks += marks.empty() ? "?" : ", ?";
        }
        exec("CREATE TABLE " + quotedName(table.name) + " (" + columns + ")");
        Statement insert = prepare("INSERT INTO " + quotedName(table.name) + " VALUES (" + marks + ")");
        for (const auto& row : table.rows) {
            // sqlite3_reset keeps earlier bindings, so a short row would reuse the previous
            // record's values. Every row must therefore match the field count exactly.
            if (row.size() != table.fields.size()) fail("record of the wrong size in " + table.name);
            for (std::size_t i = 0; i < row.size(); ++i) bind(insert.get(), static_cast<int>(i + 1), row[i]);
            if (sqlite3_step(insert.get()) != SQLITE_DONE) fail("cannot write to " + table.name);
            sqlite3_reset(insert.get());
        }
    }

    void finish() {
        exec("COMMIT");
        // The handle is released first so the destructor cannot close it a second time. If the
        // close fails, fail() sees no connection and reports Other with no detail.
        if (sqlite3_close(db_.release()) != SQLITE_OK) fail("cannot close " + path_);
    }

    [[noreturn]] void fail(const std::string& what) {
        std::string detail;
        auto reason = WriteError::Reason::Other;
        if (db_) {
            detail = std::string(": ") + sqlite3_errmsg(db_.get());
            switch (sqlite3_errcode(db_.get())) {
            case SQLITE_FULL: reason = WriteError::Reason::DiskFull; break;
            case SQLITE_CANTOPEN:
            case SQLITE_READONLY:
            case SQLITE_PERM: reason = WriteError::Reason::NotWritable; break;
            default: break;
            }
        }
        // Closing comes before the file is removed. An insert statement still alive in write() is
        // finalized during unwinding, and the deferred close then completes.
        db_.reset();
        std::remove(path_.c_str());
        throw WriteError(what + detail, reason);
    }

private:
    void exec(const std::string& sql) {
        if (sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) fail("cannot write " + path_);
    }

    Statement prepare(const std::string& sql) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
            sqlite3_finalize(raw);
            fail("cannot write " + path_);
        }
        return Statement(raw);
    }

    // The value's alternative picks the binding: int64, double and text keep their SQLite storage
    // class, and anything else binds NULL. SQLITE_TRANSIENT makes SQLite copy the text.
    static void bind(sqlite3_stmt* s, int at, const FieldValue& value) {
        const auto& v = value.data();
        if (const auto* n = std::get_if<std::int64_t>(&v)) sqlite3_bind_int64(s, at, *n);
        else if (const auto* d = std::get_if<double>(&v)) sqlite3_bind_double(s, at, *d);
        else if (const auto* t = std::get_if<std::string>(&v))
            sqlite3_bind_text(s, at, t->c_str(), static_cast<int>(t->size()), SQLITE_TRANSIENT);
        else sqlite3_bind_null(s, at);
    }

    std::string path_;
    Connection db_;
};

}  // namespace

void writeSqliteFile(const std::string& path, const std::vector<TableToWrite>& tables) {
    Writer writer(path);
    for (const auto& t : tables) writer.write(t);
    writer.finish();
}

}  // namespace lessons

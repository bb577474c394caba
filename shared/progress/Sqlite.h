#pragma once

#include <sqlite3.h>
#include <QString>
#include <memory>

// Owning SQLite handles and the few calls the store makes through them.
namespace progress::sqlite {

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

struct StatementCloser {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

// Opens the file with the given SQLITE_OPEN_* flags and a busy timeout, so that a connection waits for another
// process's short write instead of failing. The result code is left in rc; on failure the connection is null.
Connection open(const QString& path, int flags, int& rc);
// Null when the statement does not compile (the code is then in sqlite3_errcode(db)).
Statement prepare(sqlite3* db, const char* sql);
// Runs statements that return no rows; the SQLite result code.
int exec(sqlite3* db, const char* sql);
// The first column of the first row of a query returning one number, or fallback when it returns none or fails.
sqlite3_int64 number(sqlite3* db, const char* sql, sqlite3_int64 fallback);

QString text(sqlite3_stmt* s, int column);
void bindText(sqlite3_stmt* s, int index, const QString& text);

}  // namespace progress::sqlite

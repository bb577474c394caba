#pragma once

#include <memory>
#include <sqlite3.h>
#include <string>

namespace lessons {

// Owning handles of a SQLite connection and statement, closed when they go. A connection dropped while one of its
// statements is still alive (an error in the middle of a write) is closed once that statement is finalized.
struct SqliteConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using SqliteConnection = std::unique_ptr<sqlite3, SqliteConnectionCloser>;

struct SqliteStatementCloser {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteStatementCloser>;

// A table or field name as a quoted SQL identifier, its double quotes doubled.
inline std::string quotedName(const std::string& name) {
    std::string q = "\"";
    for (char c : name) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + "\"";
}

}  // namespace lessons

/*
 * Thin helpers that wrap SQLite handles in owning pointers, set up each connection the same way,
 * and move text between QString and UTF-8.
 */
#include "Sqlite.h"

namespace progress::sqlite {

namespace {
// Long enough for another program's commit, or a store being opened and checked, to end.
constexpr int busyTimeoutMs = 5000;
}  // namespace

Connection open(const QString& path, int flags, int& rc) {
    sqlite3* raw = nullptr;
    // NOMUTEX drops SQLite's own locking per connection, so a connection must never be used from
    // two threads at once.
    rc = sqlite3_open_v2(path.toUtf8().constData(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // The handle is wrapped before rc is checked: SQLite can hand one back even when opening
    // fails, and returning {} then closes it.
    Connection db(raw);
    if (rc != SQLITE_OK) return {};
    // Extended codes are turned on, so callers mask them with 0xff to get the primary code.
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, busyTimeoutMs);
    return db;
}

Statement prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    // On a compile error s stays null, so the Statement is null.
    sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    return Statement(s);
}

int exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

sqlite3_int64 number(sqlite3* db, const char* sql, sqlite3_int64 fallback) {
    Statement s = prepare(db, sql);
    // A failing step gives the fallback too, not only an empty result.
    if (!s || sqlite3_step(s.get()) != SQLITE_ROW) return fallback;
    return sqlite3_column_int64(s.get(), 0);
}

QString text(sqlite3_stmt* s, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    // A NULL column gives a null QString, and the byte count lets text with embedded zero bytes
    // through.
    return bytes ? QString::fromUtf8(bytes, sqlite3_column_bytes(s, column)) : QString();
}

void bindText(sqlite3_stmt* s, int index, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 is freed when this function
    // returns.
    sqlite3_bind_text(s, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

}  // namespace progress::sqlite

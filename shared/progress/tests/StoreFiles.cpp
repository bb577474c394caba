/*
 * Opens store files from outside, the way another program would: plain SQLite calls for a
 * read-only query and for running statements, and plain Qt file calls for reading, writing and
 * listing. Each function opens and closes its own handle, so no state is kept between calls and
 * they can be called in any order.
 */
#include "StoreFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace progress::testing {

QString query(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    QString out;
    // The file is opened read-only, so a query never creates a missing store; when opening or
    // preparing fails, or the statement yields no row, out stays empty.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        // Finalizing runs even when preparation failed, with s still null, which sqlite3_finalize
        // accepts as a no-op.
        sqlite3_finalize(s);
    }
    // Closed whether or not the open succeeded, since sqlite3_open_v2 can hand back a handle even
    // on failure.
    sqlite3_close(db);
    return out;
}

void execute(const QString& path, const char* sql) {
    // The folder is made first because SQLite creates a missing file but not its missing folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    // sqlite3_exec runs every semicolon-separated statement in sql in turn.
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

QByteArray contents(const QString& path) {
    QFile f(path);
    // A missing or unreadable file gives an empty array, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // Truncate drops any earlier contents; the file is flushed and closed when f leaves scope.
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

// QDir::Files leaves out subfolders and the . and .. entries.
QStringList files(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

}  // namespace progress::testing

#pragma once

#include <QString>

namespace editor {

// True when the file at path is a Jet (Access) database.
bool isJetFile(const QString& path);

struct ConversionResult {
    bool converted = false;
    // For the user, in Chinese, when not converted.
    QString message;
    // Where the original Jet file is now (beside the new SQLite file).
    QString originalPath;
};

// Writes a SQLite copy of a Jet lesson database: the tables kewen, recnum, every lesson_<ID> and duoyin, with the
// fields vorda reads and the values as stored, records in stored order. The Jet file is never modified. When
// sqlitePath is the Jet file's own path, the original is first kept beside it (keptOriginalPath) and the SQLite
// file then takes its place (written whole, flushed, renamed in).
ConversionResult convertToSqlite(const QString& jetPath, const QString& sqlitePath);

// Where convertToSqlite keeps a Jet file it converts in place: <path>.mdb, or <path>.1.mdb and so on when an
// earlier original is already kept there.
QString keptOriginalPath(const QString& jetPath);

}  // namespace editor

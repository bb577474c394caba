#pragma once

#include "SafeReplace.h"

#include <QString>

namespace ui {
class Shell;
}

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
// file then takes its place (written whole, flushed, renamed in). Refused while another save holds the place.
ConversionResult convertToSqlite(const QString& jetPath, const QString& sqlitePath);

// Converts a Jet lesson database into a SQLite one elsewhere, which takes along the voice file and the pictures
// the Jet lessons use (found as the editor finds them), so the new database speaks and shows as the old one. It
// is put in place through SafeReplace under its lock: a database, voice file or pictures there before are kept in
// a backup. The Jet file and its folder are only read.
ConversionResult convertInto(const QString& jetPath, const QString& database, const ui::Shell& shell,
                             StepHook hook = {});

// Where convertToSqlite keeps a Jet file it converts in place: <path>.mdb, or <path>.1.mdb and so on when an
// earlier original is already kept there.
QString keptOriginalPath(const QString& jetPath);

}  // namespace editor

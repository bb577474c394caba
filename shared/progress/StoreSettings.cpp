/*
 * Keeps the recording switch as one row named 'recording' in the settings table. It is read back
 * as a number, and INSERT OR REPLACE rewrites the row whole.
 */
#include "StoreSettings.h"

#include "Sqlite.h"

namespace progress::settings {

bool recording(sqlite3* db) {
    return sqlite::number(db, "SELECT value FROM settings WHERE name = 'recording'", 1) != 0;
}

int setRecording(sqlite3* db, bool on) {
    return sqlite::exec(db, on ? "INSERT OR REPLACE INTO settings VALUES ('recording', 1)"
                               : "INSERT OR REPLACE INTO settings VALUES ('recording', 0)");
}

}  // namespace progress::settings

#pragma once

#include <sqlite3.h>

// The store's settings table: the recording switch, which every program reads before it writes.
namespace progress::settings {

// On when the store says nothing else (and when it cannot be read).
bool recording(sqlite3* db);
// The SQLite result code.
int setRecording(sqlite3* db, bool on);

}  // namespace progress::settings

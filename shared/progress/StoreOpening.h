#pragma once

#include "Clock.h"
#include "Notices.h"
#include "Sqlite.h"

namespace progress {

// Opens the store at path for writing, making its folder and a new store when there is none, and brings an
// earlier version up to date. A file that is damaged, belongs to another program or was written by a newer
// version is kept aside under a new name with the day in it, never deleted, and a fresh store starts; the notice
// says so. Programs opening the store at the same moment take turns (a lock on its folder), so only one of them
// checks, renames or creates it.
//
// Null, with a notice, when nothing can be recorded: the folder cannot be made or written, or the disk is full.
sqlite::Connection openStoreForWriting(const QString& path, const Clock& clock, Notices& notices);

// What went wrong in a failed SQLite call, as the user hears it, from its result code and the system's error
// number (sqlite3_system_errno, read before any other call on the connection; SQLite does not always keep it, and
// reports a write that found no room as SQLITE_FULL).
Trouble troubleOf(int rc, int systemErrno);

}  // namespace progress

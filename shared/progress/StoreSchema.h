#pragma once

#include <sqlite3.h>

// The store's tables and how a store of an earlier version is brought up to the current one.
namespace progress::schema {

// Marks a SQLite file as a progress store (PRAGMA application_id), so another program's database is told apart.
constexpr int applicationId = 0x51425931;
// The version this code writes (PRAGMA user_version). Version 0 is an empty file.
constexpr int currentVersion = 1;

// Brings the store from its version up to currentVersion, in the caller's transaction: each step's statements
// in turn, then the new version number. The SQLite result code of the first statement that failed, or SQLITE_OK.
int migrate(sqlite3* db, int fromVersion);

}  // namespace progress::schema

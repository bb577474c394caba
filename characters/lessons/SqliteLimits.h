#pragma once

#include <cstddef>
#include <sqlite3.h>

namespace lessons::untrustedSqlite {

// Lesson databases come from anywhere (a download, a USB stick) and a few kilobytes of schema can describe
// gigabytes of values. These bounds are far above any real lesson: a lesson text is a few kilobytes, a whole
// lesson table well under a megabyte.
constexpr int valueLimit = 1 << 20;                      // one text or blob
constexpr std::size_t tableSizeLimit = 32u << 20;        // all values of one table, as read into memory
constexpr sqlite3_int64 heapLimit = sqlite3_int64{256} << 20;  // SQLite's own memory, for the whole process

// Makes a read-only connection safe for a file from elsewhere: defensive mode, an untrusted schema (no function
// or virtual table of the schema that could have side effects), views and triggers off, the value limit above,
// and a hard heap limit for SQLite when the process has none yet. False when a setting could not be made.
bool guard(sqlite3* db);

}  // namespace lessons::untrustedSqlite

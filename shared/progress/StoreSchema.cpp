#include "StoreSchema.h"

#include "Sqlite.h"

#include <string>

namespace progress::schema {

namespace {

// steps[v] brings a store of version v to version v + 1. A step, once released, is never changed: a store that
// went through it must come out the same. New versions add steps.
constexpr const char* steps[] = {
    // 0 → 1: the settings, and one table per kind of event. An event table is kept in time order (its key is the
    // time and the event's number among those of the same millisecond), so reading a span reads it straight through.
    R"(
    CREATE TABLE settings (name TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;
    CREATE TABLE problem (at INTEGER NOT NULL, n INTEGER NOT NULL, operation INTEGER NOT NULL,
                          first INTEGER NOT NULL, second INTEGER NOT NULL, low INTEGER NOT NULL,
                          high INTEGER NOT NULL, PRIMARY KEY (at, n)) WITHOUT ROWID;
    CREATE TABLE answer_check (at INTEGER NOT NULL, n INTEGER NOT NULL, operation INTEGER NOT NULL,
                               first INTEGER NOT NULL, second INTEGER NOT NULL, answer TEXT NOT NULL,
                               right INTEGER NOT NULL, ms INTEGER NOT NULL, attempt INTEGER NOT NULL,
                               PRIMARY KEY (at, n)) WITHOUT ROWID;
    CREATE TABLE lesson_opened (at INTEGER NOT NULL, n INTEGER NOT NULL, lesson INTEGER NOT NULL,
                                PRIMARY KEY (at, n)) WITHOUT ROWID;
    CREATE TABLE read_aloud (at INTEGER NOT NULL, n INTEGER NOT NULL, lesson INTEGER NOT NULL,
                             what INTEGER NOT NULL, text TEXT NOT NULL, PRIMARY KEY (at, n)) WITHOUT ROWID;
    CREATE TABLE quiz_answer (at INTEGER NOT NULL, n INTEGER NOT NULL, lesson INTEGER NOT NULL,
                              target TEXT NOT NULL, choice_a TEXT NOT NULL, choice_b TEXT NOT NULL,
                              choice_c TEXT NOT NULL, chosen TEXT NOT NULL, right INTEGER NOT NULL,
                              ms INTEGER NOT NULL, PRIMARY KEY (at, n)) WITHOUT ROWID;
    CREATE TABLE badge (at INTEGER NOT NULL, n INTEGER NOT NULL, lesson INTEGER NOT NULL, badge INTEGER NOT NULL,
                        PRIMARY KEY (at, n)) WITHOUT ROWID;
    CREATE TABLE writing (at INTEGER NOT NULL, n INTEGER NOT NULL, character TEXT NOT NULL, mode TEXT NOT NULL,
                          strokes INTEGER NOT NULL, misses INTEGER NOT NULL, PRIMARY KEY (at, n)) WITHOUT ROWID;
    CREATE TABLE movie (at INTEGER NOT NULL, n INTEGER NOT NULL, item TEXT NOT NULL, kind INTEGER NOT NULL,
                        ms INTEGER NOT NULL, PRIMARY KEY (at, n)) WITHOUT ROWID;
    )",
};
static_assert(std::size(steps) == currentVersion, "one step for every version");

}  // namespace

int migrate(sqlite3* db, int fromVersion) {
    for (int v = fromVersion; v < currentVersion; ++v)
        if (const int rc = sqlite::exec(db, steps[v]); rc != SQLITE_OK) return rc;
    const std::string stamp = "PRAGMA application_id = " + std::to_string(applicationId) +
                              "; PRAGMA user_version = " + std::to_string(currentVersion);
    return sqlite::exec(db, stamp.c_str());
}

}  // namespace progress::schema

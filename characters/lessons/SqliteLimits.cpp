/*
 * Applies each setting to an open connection and then reads it back. A build that ignores or caps
 * an option therefore makes guard return false, rather than leaving a connection that is quietly
 * weaker than asked.
 */
#include "SqliteLimits.h"

#include <array>

namespace lessons::untrustedSqlite {

bool guard(sqlite3* db) {
    struct Setting {
        int option;
        int value;
    };
    constexpr std::array<Setting, 4> settings{{{SQLITE_DBCONFIG_DEFENSIVE, 1},
                                                {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
                                                {SQLITE_DBCONFIG_ENABLE_VIEW, 0},
                                                {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0}}};
    for (const Setting& s : settings) {
        int now = -1;
        // sqlite3_db_config writes the setting now in force into now. A call can succeed and still
        // leave another value, so both are checked.
        if (sqlite3_db_config(db, s.option, s.value, &now) != SQLITE_OK || now != s.value) return false;
    }
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, valueLimit);
    // sqlite3_limit returns the previous value, and passing -1 only queries it. The read-back
    // catches a compile-time maximum below valueLimit, which would cap the value that was set.
    if (sqlite3_limit(db, SQLITE_LIMIT_LENGTH, -1) != valueLimit) return false;
    // The limit is the process's: set only when nothing else has chosen one, never raised.
    if (sqlite3_hard_heap_limit64(-1) == 0) sqlite3_hard_heap_limit64(heapLimit);
    return true;
}

}  // namespace lessons::untrustedSqlite

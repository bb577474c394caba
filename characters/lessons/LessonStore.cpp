/*
 * Opens a lesson database file by looking at its first bytes. A SQLite header goes to the SQLite
 * backend, and a Jet or ACE header at byte 4 goes to the Jet backend. sameName is the ASCII
 * case-blind comparison used for table and field lookup in the backends and the memory record set.
 */
#include "LessonStore.h"

#include "JetDatabase.h"
#include "SqliteDatabase.h"

#include <array>
#include <cstring>
#include <fstream>

namespace lessons {

bool sameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only A–Z are folded, so bytes of non-ASCII UTF-8 names must match exactly.
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool Database::hasTable(const std::string& name) const {
    for (const auto& t : tableNames())
        if (sameName(t, name)) return true;
    return false;
}

std::unique_ptr<Database> openDatabase(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw StoreError("cannot open " + path);
    // Zeroed so a file shorter than 32 bytes leaves no stale bytes; got limits every comparison to
    // what was read.
    std::array<char, 32> head{};
    in.read(head.data(), head.size());
    const auto got = static_cast<std::size_t>(in.gcount());
    in.close();

    // The 15 characters plus the literal's terminating NUL make up the 16 bytes compared.
    static const char sqliteMagic[] = "SQLite format 3";  // followed by a NUL: 16 bytes
    if (got >= 16 && std::memcmp(head.data(), sqliteMagic, 16) == 0) return openSqliteDatabase(path);
    // Jet and its successor write their format name from byte 4 on.
    if (got >= 19 && (std::memcmp(head.data() + 4, "Standard Jet DB", 15) == 0 ||
                      std::memcmp(head.data() + 4, "Standard ACE DB", 15) == 0))
        return openJetDatabase(path);
    throw StoreError("not a lesson database: " + path);
}

}  // namespace lessons

/*
 * Test helpers that build SQLite lesson files. writeSqlite creates typeless tables in one
 * transaction and binds each value by its kind, and execSqlite runs raw SQL for files a table list
 * cannot describe. fixtureTables and lessonTable supply the content that mirrors the Jet fixture,
 * and findTable lets a test edit one table before writing. Failures throw std::runtime_error, not
 * the store's error types.
 */
#include "LessonFiles.h"

#include <QString>
#include <sqlite3.h>
#include <stdexcept>

namespace lessons::testing {

namespace {

void exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // SQLite allocates the message, so it is copied before sqlite3_free releases it.
        const std::string text = error ? error : "sqlite error";
        sqlite3_free(error);
        throw std::runtime_error(text + " in " + sql);
    }
}

// Inner double quotes are not doubled, unlike quotedName, so fixture names must contain none.
std::string quoted(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

// Columns get no declared type, so a value keeps the storage class it was bound with. The text " 7
// " stays text and 1 stays an integer.
void writeSqlite(const std::string& path, const std::vector<NamedTable>& tables) {
    std::remove(path.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot create " + path);
    exec(db, "BEGIN");
    for (const auto& t : tables) {
        std::string columns, marks;
        for (const auto& f : t.data.fields) {
            columns += (columns.empty() ? "" : ", ") + quoted(f);
            marks += marks.empty() ? "?" : ", ?";
        }
        exec(db, "CREATE TABLE " + quoted(t.name) + " (" + columns + ")");
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, ("INSERT INTO " + quoted(t.name) + " VALUES (" + marks + ")").c_str(), -1, &insert,
                           nullptr);
        for (const auto& row : t.data.rows) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                const int at = static_cast<int>(i + 1);
                const auto& v = row[i].data();
                if (const auto* n = std::get_if<std::int64_t>(&v)) sqlite3_bind_int64(insert, at, *n);
                else if (const auto* d = std::get_if<double>(&v)) sqlite3_bind_double(insert, at, *d);
                else if (const auto* s = std::get_if<std::string>(&v))
                    sqlite3_bind_text(insert, at, s->c_str(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
                else sqlite3_bind_null(insert, at);
            }
            if (sqlite3_step(insert) != SQLITE_DONE) throw std::runtime_error("cannot insert into " + t.name);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
    }
    exec(db, "COMMIT");
    sqlite3_close(db);
}

void execSqlite(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // sqlite3_open creates the file when it is missing. The connection is closed on both the error
    // and the normal path.
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot open " + path);
    try {
        // sqlite3_exec runs every semicolon-separated statement in sql, in order.
        exec(db, sql);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}

// Makes one record per UTF-16 unit of the rows, one per character for these texts. Begin is start
// + k*370, with k counting across all rows, and end is begin+350. With start 200000, records run
// 200000–200350, then 200370–200720.
TableData lessonTable(const std::vector<std::string>& rows, std::int64_t start) {
    TableData t{{"word", "RECbegin", "RECend", "RowNum"}, {}};
    std::vector<std::int64_t> counts;
    for (const auto& row : rows) {
        const QString text = QString::fromStdString(row);
        counts.push_back(text.size());
        for (QChar c : text) {
            const std::int64_t k = static_cast<std::int64_t>(t.rows.size());
            const std::int64_t begin = start + k * 370;
            t.rows.push_back({QString(c).toStdString(), begin, begin + 350, std::int64_t{0}});
        }
    }
    // RowNum goes on the first counts.size() records, one per row; the second bound stops it at
    // the last record. For lesson_1 the counts 4, 10, 9, 1, 1 give 25 records, and the first has
    // RowNum 4.
    for (std::size_t r = 0; r < counts.size() && r < t.rows.size(); ++r) t.rows[r][3] = counts[r];
    return t;
}

std::vector<NamedTable> fixtureTables(bool withShip) {
    // IDs are stored out of order (1, 13, 5), num is text, and the last lesson is empty. Readers
    // must keep stored order and trim " 7 ".
    TableData kewen{{"ID", "name", "neirong", "num", "wenzi"},
                    {{std::int64_t{1}, "小小的船", "弯弯的月儿小小的船。小小的船儿两头尖。", "1", "弯月儿小的船两头尖"},
                     {std::int64_t{13}, "我的家", "我家在山下，家里有小花猫。", " 7 ", "我家在山下里有加小花猫，。"},
                     {std::int64_t{5}, "空课", "", "3", ""}}};
    struct Rec {
        const char* word;
        std::int64_t begin, end;
        const char* pinyin;
    };
    // There are 22 records, and 小 appears twice: at index 7 and, with pinyin "WRONG", at index 14.
    // Without the ship, 船 is dropped and 21 remain.
    const Rec recs[] = {{"弯", 1000, 1400, "wān"},   {"月", 1500, 2100, "yuè"},    {"儿", 2200, 2500, "ér"},
                        {"的", 2600, 3000, "de"},    {"船", 3100, 3800, "chuán"},  {"两", 3900, 4350, "liǎng"},
                        {"头", 4450, 4900, "tóu"},   {"小", 5000, 5400, "xiǎo"},   {"尖", 5500, 6000, "jiān"},
                        {"我", 6100, 6450, "wǒ"},    {"家", 6550, 7100, "jiā"},    {"在", 7200, 7500, "zài"},
                        {"山", 7600, 8250, "shān"},  {"下", 8350, 8900, "xià"},    {"小", 9000, 9400, "WRONG"},
                        {"里", 9500, 9850, "lǐ"},    {"有", 9950, 10450, "yǒu"},   {"加", 10550, 11150, "jiā"},
                        {"花", 11250, 11600, "huā"}, {"猫", 11700, 12100, "māo"},  {"，", 12200, 12500, ""},
                        {"。", 12600, 13000, ""}};
    TableData recnum{{"word", "RECbegin", "RECend", "pinyin"}, {}};
    for (const auto& r : recs)
        if (withShip || std::string(r.word) != "船") recnum.rows.push_back({r.word, r.begin, r.end, r.pinyin});
    // This order is the catalog order the store tests expect back from tableNames.
    return {{"kewen", kewen},
            {"recnum", recnum},
            {"lesson_1", lessonTable({"小小的船", "弯弯的月儿小小的船。", "小小的船儿两头尖。", "。", "。"}, 200000)},
            {"lesson_13", lessonTable({"我的家", "我家在山下，", "家里有小花猫。", "。", "。"}, 300000)}};
}

// Returns a pointer into the vector so a table can be changed in place; it is invalid once the
// vector reallocates. An absent name throws instead of returning null.
NamedTable* findTable(std::vector<NamedTable>& tables, const std::string& name) {
    for (auto& t : tables)
        if (t.name == name) return &t;
    throw std::runtime_error("no table " + name);
}

std::string jetFixture(const std::string& file) { return std::string(VORDA_JET_FIXTURES) + "/" + file; }

}  // namespace lessons::testing

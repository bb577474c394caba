// Loading one lesson of vorda: the loader, which finds each character's recording through an index built
// once per database, against a literal loader that scans the character table from its first record for
// every character of the lesson. Both read the same record sets.
//   lesson_loading_bench [JET_FIXTURE_FOLDER]
// The SQLite database (80 lessons, 3000 character records, lessons of 60 characters) is written to a
// temporary folder. Jet files cannot be written here, so the Jet case loads the largest lesson of the
// fixture lessons.mdb (13 characters, 22 character records).
#include "LessonLoader.h"
#include "LessonStore.h"

#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Sizes of the generated SQLite database; lessonLength must stay at least 46, since writeDatabase
// cuts each lesson's text into pieces starting at offsets 15, 30 and 45.
constexpr int lessonCount = 80;
constexpr int recordCount = 3000;
constexpr int lessonLength = 60;

// Gives one character per k, at code point 0x4E00 + k, so k = 0 to 2999 gives 3000 distinct
// one-unit characters that serve as unique keys of the character table.
QString hanzi(int k) { return QString(QChar(char16_t(0x4E00 + k))); }

// Results and errors are dropped, so a failed statement shows only as missing rows later.
void exec(sqlite3* db, const std::string& sql) { sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }

// Lesson n uses 60 characters spread over the whole character table, so a scan walks most of it.
QString lessonCharacters(int n) {
    QString s;
    // Each lesson steps through the table by 53 from an offset of 37 × n, wrapping at 3000; for n
    // = 1, i = 0 gives 37 and i = 59 gives 3164 % 3000 = 164.
    for (int i = 0; i < lessonLength; ++i) s += hanzi((n * 37 + i * 53) % recordCount);
    return s;
}

// Everything is written inside one BEGIN/COMMIT, so the thousands of inserts are committed
// together rather than one by one.
void writeDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    exec(db, "BEGIN");
    exec(db, "CREATE TABLE kewen (ID INTEGER, name TEXT, neirong TEXT, num TEXT, wenzi TEXT)");
    exec(db, "CREATE TABLE recnum (word TEXT, RECbegin INTEGER, RECend INTEGER, pinyin TEXT)");
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO recnum VALUES (?, ?, ?, 'zì')", -1, &s, nullptr);
    for (int k = 0; k < recordCount; ++k) {
        const std::string w = hanzi(k).toStdString();
        sqlite3_bind_text(s, 1, w.c_str(), -1, SQLITE_TRANSIENT);
        // Character k's recording runs from 20000 + k × 1000 to 20700 + k × 1000, e.g. 22000 to
        // 22700 for k = 2.
        sqlite3_bind_int(s, 2, 20000 + k * 1000);
        sqlite3_bind_int(s, 3, 20700 + k * 1000);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    // The statement is finalized before s is prepared again for the lesson rows.
    sqlite3_finalize(s);
    sqlite3_prepare_v2(db, "INSERT INTO kewen VALUES (?, ?, ?, ?, ?)", -1, &s, nullptr);
    for (int n = 1; n <= lessonCount; ++n) {
        const std::string name = "第" + std::to_string(n) + "课";
        const QString text = lessonCharacters(n);
        // The 60 characters are stored as four 15-character pieces joined by punctuation, while
        // wenzi keeps them unbroken.
        const std::string neirong = (text.left(15) + "，" + text.mid(15, 15) + "。" + text.mid(30, 15) + "，" +
                                     text.mid(45) + "。").toStdString();
        const std::string wenzi = text.toStdString();
        sqlite3_bind_int(s, 1, n);
        sqlite3_bind_text(s, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 3, neirong.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 4, std::to_string(n).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 5, wenzi.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(s);
        sqlite3_reset(s);

        const std::string table = "lesson_" + std::to_string(n);
        exec(db, "CREATE TABLE " + table + " (word TEXT, RECbegin INTEGER, RECend INTEGER, RowNum INTEGER)");
        sqlite3_stmt* r = nullptr;
        sqlite3_prepare_v2(db, ("INSERT INTO " + table + " VALUES (?, ?, ?, ?)").c_str(), -1, &r, nullptr);
        // These five RowNum values add up to 68, the number of rows written below; every later row
        // gets 0.
        const int rows[] = {4, 16, 16, 16, 16};
        for (int k = 0; k < 68; ++k) {
            const std::string w = hanzi(k).toStdString();
            sqlite3_bind_text(r, 1, w.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(r, 2, 300000 + k * 480);
            sqlite3_bind_int(r, 3, 300450 + k * 480);
            sqlite3_bind_int(r, 4, k < 5 ? rows[k] : 0);
            sqlite3_step(r);
            sqlite3_reset(r);
        }
        sqlite3_finalize(r);
    }
    sqlite3_finalize(s);
    exec(db, "COMMIT");
    sqlite3_close(db);
}

// The literal loader: the lesson found by name, every character looked up by a scan of the character
// table from its first record, the lesson table read into the row lists.
struct ScanLoader {
    std::unique_ptr<lessons::Database> db;
    std::unique_ptr<lessons::RecordSet> kewen;
    std::unique_ptr<lessons::RecordSet> recnum;

    explicit ScanLoader(const std::string& path)
        : db(lessons::openDatabase(path)), kewen(db->openTable("kewen")), recnum(db->openTable("recnum")) {}

    std::size_t load(const std::string& name) {
        // Walks from the first lesson record until the name matches; nothing stops the walk at the
        // end of the table.
        for (kewen->moveFirst(); kewen->text("name") != name; kewen->moveNext()) {}
        const QString wenzi = QString::fromStdString(kewen->text("wenzi"));
        const std::int32_t id = *kewen->field("ID").int32();
        std::vector<vorda::WordClip> words;
        for (QChar c : wenzi) {
            // A character not found in the character table keeps 0, 0 and an empty pinyin.
            vorda::WordClip entry{QString(c), 0, 0, QString()};
            for (recnum->moveFirst(); !recnum->eof(); recnum->moveNext())
                if (QString::fromStdString(recnum->text("word")) == entry.word) {
                    // The start is moved 90 earlier, e.g. character 37's 57000 becomes 56910.
                    entry.RECbegin = *recnum->field("RECbegin").int32() - 90;
                    entry.RECend = *recnum->field("RECend").int32();
                    entry.pinyin = QString::fromStdString(recnum->text("pinyin"));
                    break;
                }
            words.push_back(entry);
        }
        // The lesson's rows come from the table named after its ID, e.g. lesson_5 for ID 5.
        auto lesson = db->openTable("lesson_" + std::to_string(id));
        std::vector<vorda::WordClip> all;
        for (lesson->moveFirst(); !lesson->eof(); lesson->moveNext())
            all.push_back({QString::fromStdString(lesson->text("word")), *lesson->field("RECbegin").int32(),
                           *lesson->field("RECend").int32(), QString()});
        // Returns a count so the work is used; for a generated lesson it is 60 + 68 = 128.
        return words.size() + all.size();
    }
};

// Returns the average per call over all repeats; repeats must be above zero.
double microseconds(const std::function<void()>& work, int repeats) {
    const auto start = Clock::now();
    for (int i = 0; i < repeats; ++i) work();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / repeats;
}

void compare(const char* label, const std::string& path, const std::vector<std::string>& names, int repeats) {
    vorda::LessonLoader loader;
    loader.open(QString::fromStdString(path));
    // The first select is timed alone because it also builds the index.
    const double first = microseconds([&] { loader.select(QString::fromStdString(names.front())); }, 1);
    std::size_t k = 0;
    // k restarts at 0, so this pass cycles through the names in order: 200 loads over 80 names
    // gives each lesson two or three loads.
    const double indexed = microseconds([&] { loader.select(QString::fromStdString(names[k++ % names.size()])); }, repeats);
    // The scan loader is built outside the timed work, so opening its tables is not counted.
    ScanLoader scan(path);
    k = 0;
    const double scanned = microseconds([&] { scan.load(names[k++ % names.size()]); }, repeats);
    std::printf("== %s\n", label);
    std::printf("  first load (builds the index)   %10.1f us\n", first);
    std::printf("  load, index                     %10.1f us\n", indexed);
    std::printf("  load, scan per character        %10.1f us\n", scanned);
    std::printf("  ratio scan / index              %10.2f\n", scanned / indexed);
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir dir;
    // The temporary folder and the database in it are removed when dir is destroyed at the end of
    // main.
    const std::string sqlitePath = dir.filePath("zimbrel.dat").toStdString();
    writeDatabase(sqlitePath);
    std::vector<std::string> names;
    // Must produce exactly the names that writeDatabase gave the lessons, since ScanLoader matches
    // names literally.
    for (int n = 1; n <= lessonCount; ++n) names.push_back("第" + std::to_string(n) + "课");
    compare("SQLite, 80 lessons, 3000 character records, 60-character lessons", sqlitePath, names, 200);

    // The Jet case runs only when a fixture folder is given, and loads its one lesson by its fixed
    // name.
    if (argc > 1) {
        const std::string jet = std::string(argv[1]) + "/lessons.mdb";
        compare("Jet fixture lessons.mdb, 22 character records, 13-character lesson", jet, {"我的家"}, 200);
    }
    return 0;
}

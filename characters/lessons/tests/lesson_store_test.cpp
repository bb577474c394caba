/*
 * Runs the same store cases on the Jet fixture and on a SQLite file with the same content, both
 * opened by one openDatabase call. Other tests cover missing, damaged and foreign files, encoding,
 * and files whose few bytes claim gigabytes of values or too many fields; each must end in a
 * StoreError or a bounded read.
 */
#include "LessonFiles.h"
#include "LessonStore.h"
#include "TableName.h"

#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <sqlite3.h>
#include <gtest/gtest.h>

using namespace lessons;
using namespace lessons::testing;

namespace {

// The same cases run on the Jet fixture and on a SQLite file with the same content.
class LessonStoreTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (std::string(GetParam()) == "jet") {
            path_ = jetFixture("lessons.mdb");
        } else {
            ASSERT_TRUE(dir_.isValid());
            path_ = dir_.filePath("zimbrel.dat").toStdString();
            // The SQLite file is written fresh per test under a .dat name, so the backend cannot
            // come from an .mdb extension.
            writeSqlite(path_, fixtureTables());
        }
        db_ = openDatabase(path_);
    }

    // dir_ is declared before db_, so db_ is destroyed first and the database closes before the
    // temporary folder is removed.
    QTemporaryDir dir_;
    std::string path_;
    std::unique_ptr<Database> db_;
};

// Leaves the set at eof, so a caller moves to the first record again before reading (as after the
// num column).
std::vector<std::string> column(RecordSet& set, const std::string& field) {
    std::vector<std::string> values;
    for (set.moveFirst(); !set.eof(); set.moveNext()) values.push_back(set.text(field));
    return values;
}

}  // namespace

TEST_P(LessonStoreTest, ListsTheTablesInCatalogOrder) {
    EXPECT_EQ(db_->tableNames(), (std::vector<std::string>{"kewen", "recnum", "lesson_1", "lesson_13"}));
    // Table lookups ignore case, so "LESSON_13" finds lesson_13.
    EXPECT_TRUE(db_->hasTable("LESSON_13"));
    EXPECT_FALSE(db_->hasTable("lesson_5"));
}

TEST_P(LessonStoreTest, ReadsRecordsInStoredOrderWithChineseText) {
    auto kewen = db_->openTable("kewen");
    EXPECT_EQ(kewen->recordCount(), 3);
    EXPECT_EQ(column(*kewen, "name"), (std::vector<std::string>{"小小的船", "我的家", "空课"}));
    EXPECT_EQ(column(*kewen, "num"), (std::vector<std::string>{"1", " 7 ", "3"}));
    kewen->moveFirst();
    EXPECT_EQ(kewen->text("neirong"), "弯弯的月儿小小的船。小小的船儿两头尖。");

    auto recnum = db_->openTable("recnum");
    EXPECT_EQ(recnum->recordCount(), 22);
    const auto words = column(*recnum, "word");
    EXPECT_EQ(words[7], "小");
    // Both 小 records come back in their stored places, so duplicates are neither merged nor
    // reordered.
    EXPECT_EQ(words[14], "小");
    EXPECT_EQ(column(*recnum, "pinyin")[5], "liǎng");
}

TEST_P(LessonStoreTest, ReadsNumbersAndEmptyTexts) {
    auto kewen = db_->openTable("kewen");
    std::vector<std::int32_t> ids;
    for (kewen->moveFirst(); !kewen->eof(); kewen->moveNext()) ids.push_back(*kewen->field("ID").int32());
    // IDs come back in stored order (1, 13, 5), not sorted by value.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 13, 5}));
    kewen->moveFirst();
    kewen->moveNext();
    kewen->moveNext();
    EXPECT_EQ(kewen->text("neirong"), "");
    EXPECT_EQ(kewen->text("wenzi"), "");

    auto lesson = db_->openTable("lesson_1");
    EXPECT_EQ(lesson->recordCount(), 25);
    lesson->moveFirst();
    EXPECT_EQ(lesson->field("RECbegin").int32(), 200000);
    // RowNum 4 is the length of the first row, "小小的船", in the fixture's lessonTable.
    EXPECT_EQ(lesson->field("RowNum").int16(), 4);
    EXPECT_EQ(*lesson->field("recend").int32(), 200350) << "field names ignore case";
}

TEST_P(LessonStoreTest, MissingTableOrFieldIsAnError) {
    EXPECT_THROW(db_->openTable("lesson_5"), StoreError);
    // A name carrying SQL must fail like any missing table.
    EXPECT_THROW(db_->openTable("kewen\"; DROP TABLE kewen; --"), StoreError);
    auto kewen = db_->openTable("kewen");
    EXPECT_FALSE(kewen->hasField("content"));
    kewen->moveFirst();
    EXPECT_THROW(kewen->field("content"), StoreError);
}

TEST_P(LessonStoreTest, EndOfSetHasNoCurrentRecord) {
    auto lesson = db_->openTable("lesson_13");
    lesson->moveFirst();
    // lesson_13 has 3+6+7+1+1 = 18 records, so eof is reached after exactly 18 moves.
    for (int k = 0; k < 18; ++k) {
        ASSERT_FALSE(lesson->eof());
        lesson->moveNext();
    }
    EXPECT_TRUE(lesson->eof());
    EXPECT_THROW(lesson->field("word"), StoreError);
}

INSTANTIATE_TEST_SUITE_P(Backends, LessonStoreTest, ::testing::Values("jet", "sqlite"));

TEST(LessonStore, MdbIconvDoesNotChangeTheEncoding) {
    // The reader must decode the names the same way with MDBICONV set, and must leave the variable
    // as it was.
    setenv("MDBICONV", "GB18030", 1);
    auto db = openDatabase(jetFixture("lessons.mdb"));
    auto kewen = db->openTable("kewen");
    kewen->moveFirst();
    EXPECT_EQ(kewen->text("name"), "小小的船");
    EXPECT_STREQ(std::getenv("MDBICONV"), "GB18030");
    unsetenv("MDBICONV");
}

TEST(LessonStore, RejectsMissingEmptyAndForeignFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_THROW(openDatabase(dir.filePath("none.dat").toStdString()), StoreError);
    const std::string empty = dir.filePath("empty.dat").toStdString();
    std::ofstream(empty).close();
    EXPECT_THROW(openDatabase(empty), StoreError);
    const std::string text = dir.filePath("text.dat").toStdString();
    std::ofstream(text) << "not a database at all, just some words";
    EXPECT_THROW(openDatabase(text), StoreError);
}

TEST(LessonStore, DamagedSqliteFileIsAnError) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("zimbrel.dat").toStdString();
    std::ofstream out(path, std::ios::binary);
    // write() with a length is used because the SQLite header ends in a NUL that << would stop at.
    // The rest of the file is filler, not a valid database.
    out.write("SQLite format 3\0", 16);
    out << std::string(200, '\x7f');
    out.close();
    EXPECT_THROW(openDatabase(path), StoreError);
}

TEST(LessonStore, PlainTableNames) {
    for (const char* good : {"kewen", "lesson_12", "lesson_-3", "Recnum"}) EXPECT_TRUE(isPlainTableName(good)) << good;
    for (const char* bad : {"", "lesson 1", "a\"b", "课文", "x;y", "a.b"}) EXPECT_FALSE(isPlainTableName(bad)) << bad;
}

// Files whose few kilobytes describe far more data than any lesson: each gives a store error or is read without
// the oversized part, and SQLite's memory stays small.
TEST(LessonStore, SqliteFileCannotMakeTheReaderAllocateGigabytes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("zimbrel.dat").toStdString();
    execSqlite(path,
               "CREATE TABLE kewen (ID INTEGER, name TEXT,"
               " neirong BLOB GENERATED ALWAYS AS (zeroblob(900000000)) VIRTUAL);"
               "INSERT INTO kewen (ID, name) VALUES (1, '小小的船');");
    // Resetting the high-water mark makes the check below measure only the open and the read.
    sqlite3_memory_highwater(1);
    auto kewen = openDatabase(path)->openTable("kewen");
    EXPECT_LT(sqlite3_memory_highwater(0), 16 << 20);
    // The virtual column would compute a 900000000-byte blob if it were selected.
    EXPECT_FALSE(kewen->hasField("neirong")) << "a generated column is not read";
    kewen->moveFirst();
    EXPECT_EQ(kewen->text("name"), "小小的船");
    EXPECT_GT(sqlite3_hard_heap_limit64(-1), 0) << "SQLite's memory has a hard limit";
}

TEST(LessonStore, OversizedSqliteValuesAreAnError) {
    struct Case {
        const char* what;
        const char* sql;
    };
    const Case cases[] = {
        {"one value of 2 MiB", "CREATE TABLE kewen (ID, name); INSERT INTO kewen VALUES (1, zeroblob(2 << 20));"},
        {"40 values of 1000000 bytes",
         "CREATE TABLE kewen (ID, name);"
         "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 40)"
         " INSERT INTO kewen SELECT k, zeroblob(1000000) FROM n;"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::string path = dir.filePath("zimbrel.dat").toStdString();
        execSqlite(path, c.sql);
        auto db = openDatabase(path);
        EXPECT_THROW(db->openTable("kewen"), StoreError) << c.what;
    }
}

// The kewen table of lessons.mdb with a field count of 300 written into its definition page (a Jet table has at
// most 255): the table is refused by name before any buffer is made, the other tables still read.
TEST(LessonStore, JetTableClaimingTooManyFieldsIsRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("lessons.mdb").toStdString();
    std::ifstream in(jetFixture("lessons.mdb"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Per the comment above, kewen's definition is page 24, and its field count is a little-endian
    // 16-bit value 45 bytes in.
    constexpr std::size_t pageSize = 4096, kewenDefinition = 24 * pageSize, fieldCount = kewenDefinition + 45;
    ASSERT_GT(bytes.size(), kewenDefinition + pageSize);
    ASSERT_EQ(bytes[kewenDefinition], 0x02) << "a table definition page";
    ASSERT_EQ(bytes[fieldCount], 5) << "kewen has five fields";
    // 300 is stored little-endian: low byte 44, high byte 1.
    bytes[fieldCount] = static_cast<char>(300 & 0xff);
    bytes[fieldCount + 1] = static_cast<char>(300 >> 8);
    std::ofstream(path, std::ios::binary) << bytes;

    auto db = openDatabase(path);
    try {
        db->openTable("kewen");
        ADD_FAILURE() << "kewen was read";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("kewen claims 300 fields"), std::string::npos) << e.what();
    }
    // Refusing kewen must leave the rest of the database readable.
    EXPECT_EQ(db->openTable("recnum")->recordCount(), 22);
}

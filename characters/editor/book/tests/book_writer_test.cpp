/*
 * Tests writeBook: books come back unchanged after writing, and tables and fields come out as
 * vorda reads them. It also checks that the same book gives the same bytes, that vorda's loader
 * reads a new lesson with its own reading, and that a failed write leaves no file. dragonBook adds
 * lesson 30, whose 长 reads differently from the character table and whose 龙 is new, then voices
 * it. The written file therefore needs a duoyin table and a lesson table with clips.
 */
#include "BookFixtures.h"
#include "BookWriter.h"
#include "LessonLoader.h"
#include "LessonStore.h"
#include "Module1.h"
#include "SaveMessages.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace editor;
using namespace editor::testing;
using lessons::testing::fixtureTables;
using lessons::testing::jetFixture;

namespace {

// The CREATE statements of a SQLite file, in order.
QStringList schema(const QString& path) {
    QStringList out;
    sqlite3* db = nullptr;
    // The file is opened read-only. The rows of sqlite_master in rowid order give the CREATE
    // statements in the order the tables were made.
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master ORDER BY rowid", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return out;
}

QStringList words(const vorda::ClipList& list) {
    QStringList out;
    for (const auto& e : list) out << e.word;
    return out;
}

// The fixture lessons and lesson 30 "长龙" (长 read zhǎng, the new character 龙), voiced.
LessonBook dragonBook(const QString& dir) {
    LessonBook book = fixtureBook(dir);
    // 长 goes into the character table as cháng, so the lesson's zhǎng becomes an own reading. 龙
    // stays out of the table, so it is a new character to voice.
    book.addCharacter({u"长"_qs, {60000, 60400}, u"cháng"_qs});
    Lesson l = lessonOf(u"30"_qs, u"长龙"_qs, {u"小猫长，"_qs, u"我家。"_qs});
    l.chosenReadings = {{0, u"zhǎng"_qs}, {1, u"lóng"_qs}};
    EXPECT_EQ(book.add(l), QStringList());
    // From 700000, 龙 gets 700000-700300, the own reading of 长 gets 701000-701300, and the
    // continuous reading starts at 702000.
    voiceLesson(book, book.count() - 1, 700000);
    return book;
}

}  // namespace

TEST(BookWriter, StoredBooksComeBackAsTheyWere) {
    QTemporaryDir dir;
    // Both fixture sources are loaded, written and read again, and each must give the same lessons
    // and characters.
    for (const QString& source : {QString::fromStdString(jetFixture("lessons.mdb")),
                                  writeDatabase(dir.path(), fixtureTables(), u"fixture.dat"_qs)}) {
        LessonBook book;
        ASSERT_EQ(book.load(source), QString());
        const QString path = dir.filePath(u"zimbrel.dat"_qs);
        ASSERT_EQ(writeBook(book, path), QString());
        LessonBook again;
        ASSERT_EQ(again.load(path), QString());
        EXPECT_FALSE(again.loadedFromJet());
        EXPECT_EQ(again.lessons(), book.lessons()) << source.toStdString();
        EXPECT_EQ(again.characters(), book.characters()) << source.toStdString();
    }
}

TEST(BookWriter, TablesAndFieldsAsVordaReadsThem) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"zimbrel.dat"_qs);
    ASSERT_EQ(writeBook(dragonBook(dir.path()), path), QString());
    // Tables come in this order: lessons, characters, one lesson table per lesson with characters
    // to learn, then the own readings. The empty lesson gets no lesson table.
    EXPECT_EQ(schema(path),
              (QStringList{
                  uR"(CREATE TABLE "kewen" ("ID" INTEGER, "name" TEXT, "neirong" TEXT, "num" TEXT, "wenzi" TEXT))"_qs,
                  uR"(CREATE TABLE "recnum" ("word" TEXT, "RECbegin" INTEGER, "RECend" INTEGER, "pinyin" TEXT))"_qs,
                  uR"(CREATE TABLE "lesson_1" ("word" TEXT, "RECbegin" INTEGER, "RECend" INTEGER, "RowNum" INTEGER))"_qs,
                  uR"(CREATE TABLE "lesson_13" ("word" TEXT, "RECbegin" INTEGER, "RECend" INTEGER, "RowNum" INTEGER))"_qs,
                  uR"(CREATE TABLE "lesson_30" ("word" TEXT, "RECbegin" INTEGER, "RECend" INTEGER, "RowNum" INTEGER))"_qs,
                  uR"(CREATE TABLE "duoyin" ("ID" INTEGER, "word" TEXT, "RECbegin" INTEGER, "RECend" INTEGER, "pinyin" TEXT))"_qs}));

    // Without own readings there is no per-lesson readings table.
    const QString plain = dir.filePath(u"plain.dat"_qs);
    ASSERT_EQ(writeBook(fixtureBook(dir.path()), plain), QString());
    // The four tables are kewen, recnum and the two lesson tables.
    EXPECT_EQ(schema(plain).size(), 4);
}

TEST(BookWriter, SameBookSameBytes) {
    QTemporaryDir dir;
    const LessonBook book = dragonBook(dir.path());
    ASSERT_EQ(writeBook(book, dir.filePath(u"a.dat"_qs)), QString());
    ASSERT_EQ(writeBook(book, dir.filePath(u"b.dat"_qs)), QString());
    const QByteArray a = bytesOf(dir.filePath(u"a.dat"_qs));
    EXPECT_FALSE(a.isEmpty());
    EXPECT_EQ(a, bytesOf(dir.filePath(u"b.dat"_qs)));
}

TEST(BookWriter, VordaLoadsTheNewLessonWithItsReadings) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"zimbrel.dat"_qs);
    ASSERT_EQ(writeBook(dragonBook(dir.path()), path), QString());

    vorda::LessonLoader loader;
    const auto listing = loader.open(path);
    EXPECT_TRUE(listing.notices.isEmpty());
    // Lesson names in the list alternate with empty items.
    EXPECT_EQ(listing.items, (QStringList{"", u"小小的船"_qs, "", u"我的家"_qs, "", u"空课"_qs, "", u"长龙"_qs, ""}));
    const auto s = loader.select(u"长龙"_qs);
    ASSERT_TRUE(s.completed) << s.notices.join(' ').toStdString();
    ASSERT_TRUE(s.view);
    // The view text puts a space after each character and sets the title and each row apart with
    // line breaks.
    EXPECT_EQ(s.view->text, u"\r\n长 龙 \r\n\r\n小 猫 长 ， \r\n\r\n我 家 。 \r\n\r\n"_qs);
    EXPECT_EQ(s.view->picture, u"\\tu\\30.tu"_qs);
    EXPECT_EQ(loader.lessonid(), 30);

    // wenzi: the distinct Han characters of name and text; 长 read its own way in this lesson (clip as
    // stored), 龙 from the character table (with the lead-in).
    const vorda::ClipList expected = {{u"长"_qs, 701000, 701300, u"zhǎng"_qs}, {u"龙"_qs, 699910, 700300, u"lóng"_qs},
                                      {u"小"_qs, 4910, 5400, u"xiǎo"_qs},     {u"猫"_qs, 11610, 12100, u"māo"_qs},
                                      {u"我"_qs, 6010, 6450, u"wǒ"_qs},       {u"家"_qs, 6460, 7100, u"jiā"_qs}};
    // 龙 is read 90 ms before the 700000 it was voiced at, which is the lead-in.
    EXPECT_EQ(loader.wordlist(), expected);

    const QStringList rows[] = {{u"长"_qs, u"龙"_qs},
                                vorda::characters(u"小猫长，"_qs),
                                vorda::characters(u"我家。"_qs),
                                {u"。"_qs},
                                {u"。"_qs}};
    for (int r = 0; r < 5; ++r) EXPECT_EQ(words(loader.rowlist(r)), rows[r]) << r;
    // Eleven characters: 2 in the title, 4 and 3 in the rows, and one in each of the two "。" rows.
    EXPECT_EQ(loader.irownum(), 11);
    EXPECT_EQ(loader.alllist().front(), (vorda::WordClip{u"长"_qs, 702000, 702400, QString()}));
    // The last of the eleven spans starts 10 × 500 ms after 702000.
    EXPECT_EQ(loader.alllist().back(), (vorda::WordClip{u"。"_qs, 707000, 707400, QString()}));

    // The other lessons read as before.
    ASSERT_TRUE(loader.select(u"我的家"_qs).completed);
    // 我 keeps its character table clip in another lesson.
    EXPECT_EQ(loader.wordlist()[0], (vorda::WordClip{u"我"_qs, 6010, 6450, u"wǒ"_qs}));
}

TEST(BookWriter, FailuresLeaveNoFile) {
    QTemporaryDir dir;
    LessonBook book = fixtureBook(dir.path());

    const QString nowhere = dir.filePath(u"missing/zimbrel.dat"_qs);
    // A missing folder is reported by the folder's path, and no file is created.
    EXPECT_EQ(writeBook(book, nowhere), savemessage::notWritable(dir.filePath(u"missing"_qs)));
    EXPECT_FALSE(QFile::exists(nowhere));

    // A stored lesson whose number is no number cannot name its table.
    auto tables = fixtureTables();
    // The ID of row 2 becomes the text 五, which still loads but cannot name a lesson table.
    lessons::testing::findTable(tables, "kewen")->data.rows[2][0] = lessons::FieldValue("五");
    ASSERT_EQ(book.load(writeDatabase(dir.path(), tables, u"odd.dat"_qs)), QString());
    const QString path = dir.filePath(u"zimbrel.dat"_qs);
    EXPECT_EQ(writeBook(book, path), u"课文(空课)的课号(五)不是数字，无法保存！"_qs);
    EXPECT_FALSE(QFile::exists(path));
}

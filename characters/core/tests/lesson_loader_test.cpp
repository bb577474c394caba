/*
 * Checks LessonLoader on two kinds of lesson file. The first is the shared fixture content, as Jet
 * files and as SQLite. The second is SQLite variants of it, with a lesson added, a table or field
 * removed or renamed, or a value damaged. open returns the listing and notices, select returns the
 * view, the notices and whether loading completed, and the getters then show the lists and rows.
 * Many failure cases first load a good lesson, to show what a failed or partial select keeps of
 * it.
 */
#include "LessonFiles.h"
#include "LessonLoader.h"
#include "LessonMessages.h"
#include "Module1.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

using namespace vorda;
using lessons::FieldValue;
using lessons::TableData;
using lessons::testing::NamedTable;
using lessons::testing::findTable;
using lessons::testing::fixtureTables;
using lessons::testing::execSqlite;
using lessons::testing::jetFixture;
using lessons::testing::lessonTable;
using lessons::testing::writeSqlite;

namespace {

// The characters of a list in order, for comparing with expected text.
QStringList words(const ClipList& list) {
    QStringList out;
    for (const auto& e : list) out << e.word;
    return out;
}

// Expected text is split the same way, so a character outside the Basic Multilingual Plane would
// stay whole.
QStringList chars(const char16_t* text) { return characters(QString::fromUtf16(text)); }

// Lesson files of the fixture content: the Jet fixtures as they are, or the same content as SQLite.
class LoaderOnFixtures : public ::testing::TestWithParam<const char*> {
protected:
    // With "jet" the Jet fixture file is used as it is; otherwise the same tables are written to a
    // fresh SQLite file. Passing false selects the missing-char content.
    QString fixture(bool withShip = true) {
        if (std::string(GetParam()) == "jet")
            return QString::fromStdString(jetFixture(withShip ? "lessons.mdb" : "missing-char.mdb"));
        const QString path = dir_.filePath(withShip ? "lessons.dat" : "missing-char.dat");
        writeSqlite(path.toStdString(), fixtureTables(withShip));
        return path;
    }

    QTemporaryDir dir_;
    LessonLoader loader_;
};

}  // namespace

// Each lesson name sits between empty items, and opening loads no lesson.
TEST_P(LoaderOnFixtures, ListsEveryLessonBetweenEmptyItems) {
    const auto listing = loader_.open(fixture());
    EXPECT_TRUE(listing.notices.isEmpty());
    EXPECT_EQ(listing.items, (QStringList{"", u"小小的船"_qs, "", u"我的家"_qs, "", u"空课"_qs, ""}));
    EXPECT_EQ(loader_.wordcount(), 0);
}

// The view text is CR LF, the laid-out title, two CR LFs and the laid-out body.
TEST_P(LoaderOnFixtures, LoadsALessonWholly) {
    loader_.open(fixture());
    const auto s = loader_.select(u"小小的船"_qs);
    EXPECT_TRUE(s.completed);
    EXPECT_TRUE(s.notices.isEmpty());
    ASSERT_TRUE(s.view);
    EXPECT_EQ(s.view->text, u"\r\n"_qs + layouttext(u"小小的船"_qs) + u"\r\n\r\n"_qs +
                                layouttext(u"弯弯的月儿小小的船。小小的船儿两头尖。"_qs));
    EXPECT_EQ(s.view->picture, u"\\tu\\1.tu"_qs);
    EXPECT_EQ(loader_.lessonid(), 1);
    EXPECT_EQ(loader_.lessoncell(), u"lesson_1"_qs);
    EXPECT_EQ(loader_.reccount(), 22);

    EXPECT_EQ(words(loader_.wordlist()), chars(u"弯月儿小的船两头尖"));
    // The 90 ms lead-in, and the first of the two records of 小.
    EXPECT_EQ(loader_.wordlist()[0], (WordClip{u"弯"_qs, 910, 1400, u"wān"_qs}));
    EXPECT_EQ(loader_.wordlist()[3], (WordClip{u"小"_qs, 4910, 5400, u"xiǎo"_qs}));

    // irownum is 25, the sum of the five row counts. Rows 0 and 2 hold the title and the second
    // sentence, and row entries carry no pinyin.
    const int counts[] = {4, 10, 9, 1, 1};
    for (int row = 0; row < 5; ++row) EXPECT_EQ(loader_.rowNum(row), counts[row]) << row;
    EXPECT_EQ(words(loader_.rowlist(0)), chars(u"小小的船"));
    EXPECT_EQ(words(loader_.rowlist(2)), chars(u"小小的船儿两头尖。"));
    EXPECT_EQ(loader_.irownum(), 25);
    EXPECT_EQ(loader_.alllist().front(), (WordClip{u"小"_qs, 200000, 200350, QString()}));
    EXPECT_EQ(loader_.rowlist(1).front(), (WordClip{u"弯"_qs, 201480, 201830, QString()}));
    EXPECT_EQ(loader_.alllist().back(), (WordClip{u"。"_qs, 208880, 209230, QString()}));
}

// The punctuation entries keep their clips but have no pinyin. 家 and 加 share a reading here, the
// pair QuizDraw keeps apart in lesson 13.
TEST_P(LoaderOnFixtures, TrimsThePictureNumberAndKeepsPunctuation) {
    loader_.open(fixture());
    const auto s = loader_.select(u"我的家"_qs);
    ASSERT_TRUE(s.view);
    EXPECT_EQ(s.view->picture, u"\\tu\\7.tu"_qs);
    EXPECT_EQ(words(loader_.wordlist()), chars(u"我家在山下里有加小花猫，。"));
    EXPECT_EQ(loader_.wordlist()[1], (WordClip{u"家"_qs, 6460, 7100, u"jiā"_qs}));
    EXPECT_EQ(loader_.wordlist()[7], (WordClip{u"加"_qs, 10460, 11150, u"jiā"_qs}));
    EXPECT_EQ(loader_.wordlist()[11], (WordClip{u"，"_qs, 12110, 12500, QString()}));
    EXPECT_EQ(loader_.irownum(), 18);
}

// Both an empty and a blank item are separators: they load nothing, report nothing and leave
// lesson 13 as it was.
TEST_P(LoaderOnFixtures, SeparatorItemLoadsNothing) {
    loader_.open(fixture());
    loader_.select(u"我的家"_qs);
    const ClipList before = loader_.alllist();
    for (const QString& item : {QString(), u"   "_qs}) {
        const auto s = loader_.select(item);
        EXPECT_TRUE(s.separator);
        EXPECT_FALSE(s.view);
        EXPECT_TRUE(s.notices.isEmpty());
    }
    EXPECT_EQ(loader_.lessonid(), 13);
    EXPECT_EQ(loader_.alllist(), before);
}

// A lesson with an empty body shows only its title and ends without a notice. Its wordcount is 0,
// while irownum and lessoncell still come from lesson 1.
TEST_P(LoaderOnFixtures, EmptyLessonEndsAfterTheTextAndKeepsTheRows) {
    loader_.open(fixture());
    loader_.select(u"小小的船"_qs);
    const auto s = loader_.select(u"空课"_qs);
    EXPECT_FALSE(s.completed);
    EXPECT_TRUE(s.notices.isEmpty()) << "lesson_5 is never opened";
    ASSERT_TRUE(s.view);
    EXPECT_EQ(s.view->text, u"\r\n空 课 \r\n\r\n"_qs);
    EXPECT_EQ(s.view->picture, u"\\tu\\3.tu"_qs);
    EXPECT_EQ(loader_.lessonid(), 5);
    EXPECT_EQ(loader_.wordcount(), 0);
    EXPECT_EQ(loader_.irownum(), 25);
    EXPECT_EQ(loader_.lessoncell(), u"lesson_1"_qs);
}

// The first character without a record is named in the notice. It and every entry after it get
// zero clips and no pinyin, while the earlier entries load, and the rows of lesson 13 stay.
TEST_P(LoaderOnFixtures, MissingRecordingNamesTheCharacterAndKeepsThePreviousRows) {
    loader_.open(fixture(false));
    loader_.select(u"我的家"_qs);
    const ClipList rows = loader_.rowlist(1);
    const auto s = loader_.select(u"小小的船"_qs);
    EXPECT_FALSE(s.completed);
    EXPECT_EQ(s.notices, QStringList{u"缺少文字(船)的音频信息！"_qs});
    ASSERT_TRUE(s.view);
    EXPECT_EQ(s.view->picture, u"\\tu\\1.tu"_qs);
    EXPECT_EQ(loader_.lessonid(), 1);
    EXPECT_EQ(loader_.wordcount(), 9);
    EXPECT_EQ(loader_.wordlist()[4], (WordClip{u"的"_qs, 2510, 3000, u"de"_qs}));
    EXPECT_EQ(loader_.wordlist()[5], (WordClip{u"船"_qs, 0, 0, QString()}));
    EXPECT_EQ(loader_.wordlist()[6], (WordClip{u"两"_qs, 0, 0, QString()}));
    EXPECT_EQ(loader_.rowlist(1), rows);
    EXPECT_EQ(loader_.irownum(), 18);
    EXPECT_EQ(loader_.lessoncell(), u"lesson_13"_qs);
}

// Every test above runs once with the Jet files and once with SQLite.
INSTANTIATE_TEST_SUITE_P(Backends, LoaderOnFixtures, ::testing::Values("jet", "sqlite"));

namespace {

// Variations of the fixture content written to SQLite, for the cases the fixtures do not hold.
class LoaderOnVariants : public ::testing::Test {
protected:
    // Each call writes the tables to the same file in the temporary directory and opens it.
    LessonListing open(const std::vector<NamedTable>& tables) {
        path_ = dir_.filePath("zimbrel.dat");
        writeSqlite(path_.toStdString(), tables);
        return loader_.open(path_);
    }

    // Adds a kewen row whose name also serves as the lesson text, with the id repeated as text in
    // the fourth field, and adds the matching lesson_<id> table.
    static void addLesson(std::vector<NamedTable>& tables, std::int64_t id, const char* name, const char* wenzi,
                          TableData lesson) {
        findTable(tables, "kewen")->data.rows.push_back({id, name, name, std::to_string(id), wenzi});
        tables.push_back({"lesson_" + std::to_string(id), std::move(lesson)});
    }

    QTemporaryDir dir_;
    QString path_;
    LessonLoader loader_;
};

}  // namespace

// With two lessons of the same name, the first one, id 13, is loaded.
TEST_F(LoaderOnVariants, DuplicateNamesLoadTheFirst) {
    auto tables = fixtureTables();
    addLesson(tables, 40, "我的家", "我", lessonTable({"我", "我", "我", "我", "我"}, 500000));
    const auto listing = open(tables);
    EXPECT_EQ(listing.items.count(u"我的家"_qs), 2);
    loader_.select(u"我的家"_qs);
    EXPECT_EQ(loader_.lessonid(), 13);
}

// A character listed twice gets two equal entries, both from the character table.
TEST_F(LoaderOnVariants, CharacterTwiceGetsTheSameClipTwice) {
    auto tables = fixtureTables();
    addLesson(tables, 41, "小小", "小小", lessonTable({"小小", "小", "小", "小", "小"}, 500000));
    open(tables);
    loader_.select(u"小小"_qs);
    ASSERT_EQ(loader_.wordcount(), 2);
    EXPECT_EQ(loader_.wordlist()[0], (WordClip{u"小"_qs, 4910, 5400, u"xiǎo"_qs}));
    EXPECT_EQ(loader_.wordlist()[1], loader_.wordlist()[0]);
}

// Only the first five records carry row counts (4, 7, 7, 7, 7). The rows are consecutive slices
// starting at records 0, 4, 11, 18 and 25. The whole-lesson list ends at record 31, so records
// beyond the sum of 32 are left out.
TEST_F(LoaderOnVariants, RowsAreSlicedByRowNum) {
    auto tables = fixtureTables();
    TableData lesson{{"word", "RECbegin", "RECend", "RowNum"}, {}};
    const std::int64_t counts[] = {4, 7, 7, 7, 7};
    for (std::int64_t k = 0; k < 40; ++k)
        lesson.rows.push_back({"小", 1000 * k, 1000 * k + 500, k < 5 ? counts[k] : std::int64_t{0}});
    addLesson(tables, 42, "切行", "小", lesson);
    open(tables);
    const auto s = loader_.select(u"切行"_qs);
    ASSERT_TRUE(s.completed) << s.notices.join(' ').toStdString();
    EXPECT_EQ(loader_.irownum(), 32);
    const std::int32_t firstRecord[] = {0, 4, 11, 18, 25};
    for (int row = 0; row < 5; ++row) {
        ASSERT_EQ(loader_.rowNum(row), counts[row]);
        EXPECT_EQ(loader_.rowlist(row).front().RECbegin, 1000 * firstRecord[row]) << row;
        EXPECT_EQ(loader_.rowlist(row).back().RECbegin, 1000 * (firstRecord[row] + counts[row] - 1)) << row;
    }
    EXPECT_EQ(loader_.alllist().back().RECbegin, 31000);
}

// Lessons 28 and 49 have rows in the reading table, so their 只 takes that clip and pinyin instead
// of recnum's. In lesson 28 the second character keeps its recnum clip. Lesson 50 has no row, so
// it gets recnum's clip with the 90 ms lead-in: 4000000 - 90 = 3999910.
TEST_F(LoaderOnVariants, LessonReadingsReplaceTheCharacterTable) {
    auto tables = fixtureTables();
    findTable(tables, "recnum")->data.rows.push_back({"只", std::int64_t{4000000}, std::int64_t{4000500}, "zhī"});
    addLesson(tables, 28, "只", "只小", lessonTable({"只", "小", "小", "小", "小"}, 500000));
    addLesson(tables, 49, "两只", "只", lessonTable({"只", "小", "小", "小", "小"}, 600000));
    addLesson(tables, 50, "三只", "只", lessonTable({"只", "小", "小", "小", "小"}, 700000));
    open(tables);
    loader_.select(u"只"_qs);
    EXPECT_EQ(loader_.wordlist()[0], (WordClip{u"只"_qs, 3480887, 3482884, u"zhī"_qs}));
    EXPECT_EQ(loader_.wordlist()[1].RECbegin, 4910);
    loader_.select(u"两只"_qs);
    EXPECT_EQ(loader_.wordlist()[0], (WordClip{u"只"_qs, 1905713, 1906420, u"zhǐ"_qs}));
    loader_.select(u"三只"_qs);
    EXPECT_EQ(loader_.wordlist()[0], (WordClip{u"只"_qs, 3999910, 4000500, u"zhī"_qs}));
}

// An empty character table gives one notice, zero clips and no pinyin, but loading completes and
// the rows are still built.
TEST_F(LoaderOnVariants, EmptyCharacterTableIsReportedAndTheLoadGoesOn) {
    auto tables = fixtureTables();
    findTable(tables, "recnum")->data.rows.clear();
    open(tables);
    const auto s = loader_.select(u"小小的船"_qs);
    EXPECT_EQ(s.notices, QStringList{u"字记录长度为0！"_qs});
    EXPECT_TRUE(s.completed);
    EXPECT_EQ(loader_.wordlist()[0], (WordClip{u"弯"_qs, 0, 0, QString()}));
    EXPECT_EQ(loader_.irownum(), 25);
}

// A file that does not exist gives a notice naming it. A file that is not a database gives one
// notice, and after either, select shows no view.
TEST(LoaderFaults, UnusableDatabaseGivesAnEmptyListAndANotice) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    LessonLoader loader;
    auto listing = loader.open(dir.filePath("zimbrel.dat"));
    EXPECT_TRUE(listing.items.isEmpty());
    EXPECT_EQ(listing.notices, QStringList{u"无法打开课程数据库(zimbrel.dat)！"_qs});

    const QString junk = dir.filePath("junk.dat");
    std::ofstream(junk.toStdString()) << "Standard Jet DB? no.";
    listing = loader.open(junk);
    EXPECT_TRUE(listing.items.isEmpty());
    EXPECT_EQ(listing.notices.size(), 1);
    EXPECT_FALSE(loader.select(u"小小的船"_qs).view);
}

// Tables 0 and 1 are kewen and recnum. Losing either, or kewen's name field, leaves the listing
// empty with exactly one notice.
TEST_F(LoaderOnVariants, MissingTablesOrListFieldAtStartUp) {
    struct Case {
        std::function<void(std::vector<NamedTable>&)> damage;
        QString notice;
    };
    const Case cases[] = {
        {[](auto& t) { t.erase(t.begin()); }, u"课程数据库缺少表(kewen)！"_qs},
        {[](auto& t) { t.erase(t.begin() + 1); }, u"课程数据库缺少表(recnum)！"_qs},
        {[](auto& t) { findTable(t, "kewen")->data.fields[1] = "title"; }, u"课程数据库的表(kewen)缺少字段(name)！"_qs},
    };
    for (const auto& c : cases) {
        auto tables = fixtureTables();
        c.damage(tables);
        const auto listing = open(tables);
        EXPECT_TRUE(listing.items.isEmpty());
        EXPECT_EQ(listing.notices, QStringList{c.notice});
    }
}

// The damaged row is lesson 13's kewen row. An ID that is text or beyond 32 bits, or a character
// field over 32767 characters, gives no view, and lesson 1 stays wholly loaded.
TEST_F(LoaderOnVariants, DamagedLessonRecordChangesNothing) {
    struct Case {
        std::function<void(std::vector<NamedTable>&)> damage;
        QString notice;
    };
    const Case cases[] = {
        {[](auto& t) { findTable(t, "kewen")->data.rows[1][0] = "十三"; }, u"课程数据库的表(kewen)中字段(ID)的值无效！"_qs},
        {[](auto& t) { findTable(t, "kewen")->data.rows[1][0] = 3e9; }, u"课程数据库的表(kewen)中字段(ID)的值无效！"_qs},
        {[](auto& t) { findTable(t, "kewen")->data.rows[1][4] = std::string(32768, 'a'); },
         u"本课的生字超过32767个！"_qs},
    };
    for (const auto& c : cases) {
        auto tables = fixtureTables();
        c.damage(tables);
        open(tables);
        loader_.select(u"小小的船"_qs);
        const auto s = loader_.select(u"我的家"_qs);
        EXPECT_FALSE(s.view);
        EXPECT_EQ(s.notices, QStringList{c.notice});
        EXPECT_EQ(loader_.lessonid(), 1);
        EXPECT_EQ(loader_.wordcount(), 9);
        EXPECT_EQ(loader_.irownum(), 25);
    }
}

// Without the wenzi field the listing is still built, but no lesson loads, and lessonid stays 0.
TEST_F(LoaderOnVariants, MissingLessonFieldLoadsNoLesson) {
    auto tables = fixtureTables();
    findTable(tables, "kewen")->data.fields[4] = "zi";
    EXPECT_EQ(open(tables).items.size(), 7);
    const auto s = loader_.select(u"我的家"_qs);
    EXPECT_FALSE(s.view);
    EXPECT_EQ(s.notices, QStringList{u"课程数据库的表(kewen)缺少字段(wenzi)！"_qs});
    EXPECT_EQ(loader_.lessonid(), 0);
}

// A lesson file of a few kilobytes whose lesson text is a generated field of 900 MB: the field is never computed,
// so the child hears of a missing field instead of the program taking gigabytes.
TEST_F(LoaderOnVariants, GeneratedLessonTextIsAMissingField) {
    auto tables = fixtureTables();
    // Renaming the text field leaves neirong to come only from the virtual column added after the
    // file is written.
    findTable(tables, "kewen")->data.fields[2] = "text";
    path_ = dir_.filePath("zimbrel.dat");
    writeSqlite(path_.toStdString(), tables);
    execSqlite(path_.toStdString(),
               "ALTER TABLE kewen ADD COLUMN neirong BLOB GENERATED ALWAYS AS (zeroblob(900000000)) VIRTUAL");
    EXPECT_EQ(loader_.open(path_).items.size(), 7);
    const auto s = loader_.select(u"我的家"_qs);
    EXPECT_FALSE(s.view);
    EXPECT_EQ(s.notices, QStringList{u"课程数据库的表(kewen)缺少字段(neirong)！"_qs});
}

// Each case damages lesson_13 only. The text is still shown and the 13 characters load, but the
// rows, irownum and lessoncell stay those of lesson 1. The notice numbers rows from 1: rows[3] is
// reported as row 4. Keeping 17 records is one short of the 18 the counts need. 40000 does not fit
// the field, and two counts of 20000 sum past 32767.
TEST_F(LoaderOnVariants, DamagedLessonTableShowsTheTextAndKeepsThePreviousRows) {
    struct Case {
        std::function<void(TableData&)> damage;
        QString notice;
    };
    const Case cases[] = {
        {[](TableData& t) { t.fields[3] = "Rows"; }, u"课程数据库的表(lesson_13)缺少字段(RowNum)！"_qs},
        {[](TableData& t) { t.rows.resize(4); }, u"表(lesson_13)的记录少于各行字数之和！"_qs},
        {[](TableData& t) { t.rows.resize(17); }, u"表(lesson_13)的记录少于各行字数之和！"_qs},
        {[](TableData& t) { t.rows[3][3] = std::int64_t{0}; }, u"表(lesson_13)第4行的字数(RowNum)小于1！"_qs},
        {[](TableData& t) { t.rows[0][3] = std::int64_t{-2}; }, u"表(lesson_13)第1行的字数(RowNum)小于1！"_qs},
        {[](TableData& t) { t.rows[1][3] = std::int64_t{40000}; }, u"课程数据库的表(lesson_13)中字段(RowNum)的值无效！"_qs},
        {[](TableData& t) { t.rows[1][3] = t.rows[2][3] = std::int64_t{20000}; }, u"表(lesson_13)各行字数之和超过32767！"_qs},
        {[](TableData& t) { t.rows[9][1] = "x"; }, u"课程数据库的表(lesson_13)中字段(RECbegin)的值无效！"_qs},
        {[](TableData& t) { t.rows.clear(); }, u"表(lesson_13)的记录少于各行字数之和！"_qs},
    };
    for (const auto& c : cases) {
        auto tables = fixtureTables();
        c.damage(findTable(tables, "lesson_13")->data);
        open(tables);
        loader_.select(u"小小的船"_qs);
        const auto s = loader_.select(u"我的家"_qs);
        EXPECT_EQ(s.notices, QStringList{c.notice});
        EXPECT_FALSE(s.completed);
        ASSERT_TRUE(s.view);
        EXPECT_EQ(loader_.lessonid(), 13);
        EXPECT_EQ(loader_.wordcount(), 13);
        EXPECT_EQ(loader_.irownum(), 25);
        EXPECT_EQ(loader_.lessoncell(), u"lesson_1"_qs);
    }
}

// A missing lesson table is reported, but the lesson's view is still shown.
TEST_F(LoaderOnVariants, MissingLessonTableIsReported) {
    auto tables = fixtureTables();
    tables.pop_back();
    open(tables);
    const auto s = loader_.select(u"我的家"_qs);
    EXPECT_EQ(s.notices, QStringList{u"课程数据库缺少表(lesson_13)！"_qs});
    EXPECT_TRUE(s.view);
}

// One record past 32767 makes the character table too long, and loading does not complete.
TEST_F(LoaderOnVariants, CharacterTableBeyondSixteenBitsIsReported) {
    auto tables = fixtureTables();
    auto& recnum = findTable(tables, "recnum")->data.rows;
    while (recnum.size() < 32768) recnum.push_back({"字", std::int64_t{1}, std::int64_t{2}, "zì"});
    open(tables);
    const auto s = loader_.select(u"小小的船"_qs);
    EXPECT_EQ(s.notices, QStringList{u"字记录超过32767条！"_qs});
    EXPECT_FALSE(s.completed);
}

// Lesson 1 reports only the bad RECend. Lesson 13 completes, so bad records of characters it does
// not use do no harm.
TEST_F(LoaderOnVariants, BadClipInTheCharacterTableIsReported) {
    auto tables = fixtureTables();
    findTable(tables, "recnum")->data.rows[2][2] = "soon";
    findTable(tables, "recnum")->data.rows[3][1] = std::int64_t{-2147483600};
    open(tables);
    EXPECT_EQ(loader_.select(u"小小的船"_qs).notices, QStringList{u"课程数据库的表(recnum)中字段(RECend)的值无效！"_qs});
    EXPECT_TRUE(loader_.select(u"我的家"_qs).completed) << "bad records of characters not in the lesson do no harm";
}

// Spaces around the number are trimmed, and values that hold path separators give an empty path.
TEST(PicturePath, NumberWithoutSurroundingSpaces) {
    EXPECT_EQ(picturePath(u" 7 "_qs), u"\\tu\\7.tu"_qs);
    EXPECT_EQ(picturePath(u"12"_qs), u"\\tu\\12.tu"_qs);
    EXPECT_EQ(picturePath(u"..\\..\\etc\\passwd"_qs), QString());
    EXPECT_EQ(picturePath(u"a/b"_qs), QString());
}

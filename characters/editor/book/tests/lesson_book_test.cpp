/*
 * Tests LessonBook, the editor's in-memory copy of a lesson database. It covers loading from both
 * Jet and SQLite, how stored readings become chosen ones, and the calls that add, place, reorder,
 * remove and change lessons. A load either replaces the whole book or returns a message and keeps
 * the previous contents. Edits run the same rules as problems() and refuse a lesson that has any
 * problem, leaving the book unchanged. Stored voice records (reading) and stored characters to
 * learn (wenzi) survive an update only while the changed lesson still fits them.
 */
#include "BookFixtures.h"
#include "EditRules.h"
#include "LessonBook.h"
#include "LessonMessages.h"
#include "LessonText.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace editor;
using namespace editor::testing;
using lessons::FieldValue;
using lessons::testing::findTable;
using lessons::testing::fixtureTables;
using lessons::testing::jetFixture;

namespace {

// Words of the reading records in order, so their text can be compared with rows.
QStringList words(const QVector<ReadingRecord>& records) {
    QStringList out;
    for (const auto& r : records) out << r.word;
    return out;
}

// Runs each test on the Jet fixture and on an equal SQLite database written into dir_. dir_ lives
// as long as the test, so the written file stays readable while the test runs.
class BookOnFixtures : public ::testing::TestWithParam<const char*> {
protected:
    QString fixture() {
        if (std::string(GetParam()) == "jet") return QString::fromStdString(jetFixture("lessons.mdb"));
        return writeDatabase(dir_.path(), fixtureTables());
    }

    QTemporaryDir dir_;
};

}  // namespace

TEST_P(BookOnFixtures, ReadsEveryLessonInTableOrder) {
    LessonBook book;
    ASSERT_EQ(book.load(fixture()), QString());
    EXPECT_EQ(book.loadedFromJet(), std::string(GetParam()) == "jet");
    ASSERT_EQ(book.count(), 3);

    const Lesson& ship = book.lesson(0);
    EXPECT_EQ(ship.idText, u"1"_qs);
    EXPECT_EQ(ship.name, u"小小的船"_qs);
    EXPECT_EQ(ship.rows, (QStringList{u"弯弯的月儿小小的船。"_qs, u"小小的船儿两头尖。"_qs}));
    EXPECT_EQ(ship.num, u"1"_qs);
    EXPECT_EQ(ship.wenzi, std::optional<QString>(u"弯月儿小的船两头尖"_qs));
    // Here a reading is laid out as five rows: the name, the text rows, then 。 rows. 小小的船 (4
    // characters), the two text rows (10 and 9) and two 。 rows give 25 records. Only the first
    // five records carry a rowNum, the character count of the matching row, so record 4 has 1 and
    // the last record has 0.
    ASSERT_EQ(ship.reading.size(), 25);
    EXPECT_EQ(ship.reading.front(), (ReadingRecord{u"小"_qs, {200000, 200350}, 4}));
    EXPECT_EQ(ship.reading[4], (ReadingRecord{u"弯"_qs, {201480, 201830}, 1}));
    EXPECT_EQ(ship.reading.back(), (ReadingRecord{u"。"_qs, {208880, 209230}, 0}));
    EXPECT_TRUE(ship.chosenReadings.isEmpty());
    EXPECT_TRUE(ship.own.isEmpty());

    const Lesson& home = book.lesson(1);
    EXPECT_EQ(home.idText, u"13"_qs);
    EXPECT_EQ(home.rows, (QStringList{u"我家在山下，"_qs, u"家里有小花猫。"_qs}));
    // The picture number is kept as stored, spaces included; the rules accept it in this form.
    EXPECT_EQ(home.num, u" 7 "_qs);
    EXPECT_EQ(words(home.reading).join(QString()), u"我的家我家在山下，家里有小花猫。。。"_qs);

    // No lesson table, no text, no characters: kept as it is.
    const Lesson& empty = book.lesson(2);
    EXPECT_EQ(empty.idText, u"5"_qs);
    EXPECT_TRUE(empty.rows.isEmpty());
    EXPECT_TRUE(empty.reading.isEmpty());
    // An empty lesson holds an empty wenzi string, which is not the same as having no wenzi value
    // at all.
    EXPECT_EQ(empty.wenzi, std::optional<QString>(QString()));

    ASSERT_EQ(book.characters().size(), 22);
    EXPECT_EQ(book.characters()[5], (CharacterRecord{u"两"_qs, {3900, 4350}, u"liǎng"_qs}));
    // The first record of a character is the one that counts.
    ASSERT_NE(book.character(u"小"_qs), nullptr);
    EXPECT_EQ(book.character(u"小"_qs)->pinyin, u"xiǎo"_qs);
    EXPECT_EQ(book.character(u"龙"_qs), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Stores, BookOnFixtures, ::testing::Values("jet", "sqlite"));

TEST(LessonBook, OwnAndBuiltInReadingsBecomeTheChosenOnes) {
    QTemporaryDir dir;
    auto tables = fixtureTables();
    auto& recnum = findTable(tables, "recnum")->data.rows;
    // 只 and 长 get plain readings, zhī and cháng, in the character table.
    recnum.push_back({"只", std::int64_t{40000}, std::int64_t{40500}, "zhī"});
    recnum.push_back({"长", std::int64_t{41000}, std::int64_t{41500}, "cháng"});
    auto& kewen = findTable(tables, "kewen")->data.rows;
    kewen.push_back({std::int64_t{49}, "只长", "长只。", "49", "只长"});
    kewen.push_back({std::int64_t{60}, "长只", "只。", "60", "长只"});
    // duoyin gives lessons their own readings by lesson ID. Lesson 60 has two rows for 长, and one
    // row for 只 that repeats its character-table reading.
    tables.push_back({"duoyin",
                      {{"ID", "word", "RECbegin", "RECend", "pinyin"},
                       {{std::int64_t{49}, "长", std::int64_t{50000}, std::int64_t{50400}, "zhǎng"},
                        {std::int64_t{60}, "长", std::int64_t{51000}, std::int64_t{51400}, "zhǎng"},
                        {std::int64_t{60}, "长", std::int64_t{52000}, std::int64_t{52400}, "chǎng"},
                        {std::int64_t{60}, "只", std::int64_t{53000}, std::int64_t{53400}, "zhī"}}}});
    LessonBook book;
    ASSERT_EQ(book.load(writeDatabase(dir.path(), tables)), QString());
    ASSERT_EQ(book.count(), 5);
    // Lesson 49: 只 from the built-in table (zhǐ), 长 from its own row; positions in "只长" + "长只。".
    EXPECT_EQ(book.lesson(3).chosenReadings,
              (QMap<int, QString>{{0, u"zhǐ"_qs}, {1, u"zhǎng"_qs}, {2, u"zhǎng"_qs}, {3, u"zhǐ"_qs}}));
    // own keeps a lesson's duoyin rows as loaded: one for lesson 49, and all three for lesson 60,
    // even though only one of them becomes a chosen reading.
    EXPECT_EQ(book.lesson(3).own.size(), 1);
    // Lesson 60: the first row of 长 counts; 只 is read as the character table reads it, so nothing is chosen.
    EXPECT_EQ(book.lesson(4).chosenReadings, (QMap<int, QString>{{0, u"zhǎng"_qs}}));
    EXPECT_EQ(book.lesson(4).own.size(), 3);
    // Position 1 of 长只 is 只, which has nothing chosen, so it reads as the character table gives
    // it.
    EXPECT_EQ(readingAt(book, book.lesson(4), 1), u"zhī"_qs);
}

// Each bad load is tried on a book that already holds the good fixture, so the checks on lesson
// and character counts show that a failed load keeps the old contents. Files that are missing, not
// a database, cut short, or overwritten past the 100-byte header all give cannotOpenDatabase with
// the bare file name.
TEST(LessonBook, UnusableDatabasesGiveAMessageAndChangeNothing) {
    QTemporaryDir dir;
    const QString good = writeDatabase(dir.path(), fixtureTables(), u"good.dat"_qs);

    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    QFile goodFile(good);
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    const QByteArray sqliteBytes = goodFile.readAll();
    QFile jet(QString::fromStdString(jetFixture("lessons.mdb")));
    ASSERT_TRUE(jet.open(QIODevice::ReadOnly));
    const QByteArray jetBytes = jet.readAll();

    auto without = [&](const char* table) {
        auto tables = fixtureTables();
        std::erase_if(tables, [&](const auto& t) { return t.name == table; });
        return tables;
    };
    auto withKewenFields = [&](std::vector<std::string> fields) {
        auto tables = fixtureTables();
        auto& kewen = findTable(tables, "kewen")->data;
        kewen.fields = fields;
        // Rows are cut to the new field count so each row has one value per field; leaving out the
        // last field removes wenzi.
        for (auto& row : kewen.rows) row.resize(fields.size());
        return tables;
    };
    auto badClip = [&] {
        auto tables = fixtureTables();
        // Text in a numeric field makes the load fail with badValue, which names the table and
        // field; RowNum in a lesson table below is handled the same way.
        findTable(tables, "recnum")->data.rows[3][1] = FieldValue("早");
        return tables;
    };
    auto badRowNum = [&] {
        auto tables = fixtureTables();
        findTable(tables, "lesson_13")->data.rows[2][3] = FieldValue("三");
        return tables;
    };

    const struct {
        QString path;
        QString message;
    } cases[] = {
        {dir.filePath(u"missing.dat"_qs), vorda::notice::cannotOpenDatabase(u"missing.dat"_qs)},
        {write(u"text.dat"_qs, "lesson list\n"), vorda::notice::cannotOpenDatabase(u"text.dat"_qs)},
        {write(u"cut.dat"_qs, sqliteBytes.left(200)), vorda::notice::cannotOpenDatabase(u"cut.dat"_qs)},
        {write(u"scrambled.dat"_qs, sqliteBytes.left(100) + QByteArray(sqliteBytes.size() - 100, '\x5a')),
         vorda::notice::cannotOpenDatabase(u"scrambled.dat"_qs)},
        {write(u"cut.mdb"_qs, jetBytes.left(64)), vorda::notice::cannotOpenDatabase(u"cut.mdb"_qs)},
        {writeDatabase(dir.path(), without("recnum"), u"norecnum.dat"_qs), vorda::notice::missingTable(u"recnum"_qs)},
        {writeDatabase(dir.path(), without("kewen"), u"nokewen.dat"_qs), vorda::notice::missingTable(u"kewen"_qs)},
        {writeDatabase(dir.path(), withKewenFields({"ID", "name", "neirong", "num"}), u"nowenzi.dat"_qs),
         vorda::notice::missingField(u"kewen"_qs, u"wenzi"_qs)},
        {writeDatabase(dir.path(), badClip(), u"badclip.dat"_qs), vorda::notice::badValue(u"recnum"_qs, u"RECbegin"_qs)},
        {writeDatabase(dir.path(), badRowNum(), u"badrow.dat"_qs), vorda::notice::badValue(u"lesson_13"_qs, u"RowNum"_qs)},
    };
    for (const auto& c : cases) {
        LessonBook book;
        ASSERT_EQ(book.load(good), QString());
        EXPECT_EQ(book.load(c.path), c.message) << c.path.toStdString();
        EXPECT_EQ(book.count(), 3) << c.path.toStdString();
        EXPECT_EQ(book.characters().size(), 22) << c.path.toStdString();
    }
}

TEST(LessonBook, ReadOnlyDatabaseLoads) {
    QTemporaryDir dir;
    const QString path = writeDatabase(dir.path(), fixtureTables());
    // A file the owner cannot write still loads all three lessons.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    LessonBook book;
    EXPECT_EQ(book.load(path), QString());
    EXPECT_EQ(book.count(), 3);
}

TEST(LessonBook, AddInsertRemoveAndMove) {
    QTemporaryDir dir;
    LessonBook book = fixtureBook(dir.path());
    const Lesson a = lessonOf(u"20"_qs, u"小猫"_qs, {u"小花猫。"_qs});
    const Lesson b = lessonOf(u"21"_qs, u"山下"_qs, {u"我家在山下。"_qs});
    EXPECT_TRUE(book.add(a).isEmpty());
    // add appends at the end and insert places the lesson at the given index; both return an empty
    // list on success.
    EXPECT_TRUE(book.insert(0, b).isEmpty());
    auto names = [&] {
        QStringList out;
        for (const Lesson& l : book.lessons()) out << l.name;
        return out;
    };
    EXPECT_EQ(names(), (QStringList{u"山下"_qs, u"小小的船"_qs, u"我的家"_qs, u"空课"_qs, u"小猫"_qs}));

    // A lesson with problems is not taken.
    const QStringList refused = book.add(lessonOf(u"20"_qs, u"小家"_qs, {u"小花猫。"_qs}));
    EXPECT_EQ(refused, QStringList{rule::duplicateNumber(u"20"_qs, u"小猫"_qs)});
    EXPECT_EQ(book.count(), 5);

    const struct {
        bool up;
        int index;
        bool moved;
        QStringList after;
    } moves[] = {
        {true, 0, false, {u"山下"_qs, u"小小的船"_qs, u"我的家"_qs, u"空课"_qs, u"小猫"_qs}},
        {false, 4, false, {u"山下"_qs, u"小小的船"_qs, u"我的家"_qs, u"空课"_qs, u"小猫"_qs}},
        {false, 0, true, {u"小小的船"_qs, u"山下"_qs, u"我的家"_qs, u"空课"_qs, u"小猫"_qs}},
        {true, 4, true, {u"小小的船"_qs, u"山下"_qs, u"我的家"_qs, u"小猫"_qs, u"空课"_qs}},
        {true, 5, false, {u"小小的船"_qs, u"山下"_qs, u"我的家"_qs, u"小猫"_qs, u"空课"_qs}},
    };
    for (const auto& m : moves) {
        // moveUp and moveDown swap a lesson with its neighbour and return whether anything moved.
        // Up at 0, down at the last index, and any index past the end return false and leave the
        // order as it was.
        EXPECT_EQ(m.up ? book.moveUp(m.index) : book.moveDown(m.index), m.moved) << m.index;
        EXPECT_EQ(names(), m.after) << m.index;
    }
    book.remove(1);
    // An index past the end removes nothing, as the final list with only one lesson gone shows.
    book.remove(9);
    EXPECT_EQ(names(), (QStringList{u"小小的船"_qs, u"我的家"_qs, u"小猫"_qs, u"空课"_qs}));
}

TEST(LessonBook, ANewLessonComesLastWithTheNextNumberAFreeNameAndNoTextYet) {
    // The name's characters read as the dictionary suggests them in the editor.
    const auto read = [](Lesson lesson) {
        // Positions 0 to 2 are the name's three characters; giving them readings keeps noReading
        // out of the problem list.
        lesson.chosenReadings = {{0, u"xīn"_qs}, {1, u"kè"_qs}, {2, u"wén"_qs}};
        return lesson;
    };
    QTemporaryDir dir;
    const LessonBook fixture = fixtureBook(dir.path());
    LessonBook withNewOnes = fixture;
    ASSERT_EQ(withNewOnes.add(read(lessonOf(u"40"_qs, u"新课文"_qs, {u"小花猫。"_qs}))), QStringList());
    ASSERT_EQ(withNewOnes.add(read(lessonOf(u"7"_qs, u"新课文2"_qs, {u"小花猫。"_qs}))), QStringList());
    const struct {
        const char* what;
        LessonBook book;
        QString number;
        QString name;
    } cases[] = {
        {"the fixture (1, 13, 5)", fixture, u"14"_qs, u"新课文"_qs},
        {"new lessons made before", withNewOnes, u"41"_qs, u"新课文3"_qs},
        {"an empty book", LessonBook(), u"1"_qs, u"新课文"_qs},
    };
    // newLesson takes one above the highest number, not the count: 1, 13 and 5 give 14, with 40
    // added it gives 41, and an empty book gives 1. The picture number equals the lesson number.
    // The name is 新课文, or 新课文3 when 新课文 and 新课文2 are already taken.
    for (const auto& c : cases) {
        LessonBook book = c.book;
        const Lesson lesson = read(newLesson(book));
        EXPECT_EQ(lesson.idText, c.number) << c.what;
        EXPECT_EQ(lesson.name, c.name) << c.what;
        EXPECT_EQ(lesson.num, c.number) << c.what;
        EXPECT_TRUE(lesson.rows.isEmpty()) << c.what;
        // addNew appends a lesson whose only problem is an empty text, which problems() still
        // reports; any other problem refuses it, as the duplicate number below shows.
        ASSERT_EQ(book.addNew(lesson), QStringList()) << c.what;
        ASSERT_EQ(book.count(), c.book.count() + 1) << c.what;
        EXPECT_EQ(book.lesson(book.count() - 1), lesson) << c.what;
        // It cannot be saved until it has a text.
        EXPECT_EQ(problems(book, lesson, book.count() - 1), QStringList{rule::emptyText()}) << c.what;
    }
    // Every other rule still holds.
    LessonBook book = fixture;
    Lesson taken = read(newLesson(book));
    taken.idText = u"13"_qs;
    EXPECT_EQ(book.addNew(taken), QStringList{rule::duplicateNumber(u"13"_qs, u"我的家"_qs)});
    EXPECT_EQ(book.count(), fixture.count());
}

TEST(LessonBook, UpdateDropsWhatTheNewTextNoLongerFits) {
    QTemporaryDir dir;
    const LessonBook loaded = fixtureBook(dir.path());
    const Lesson& home = loaded.lesson(1);

    Lesson renumbered = home;
    renumbered.idText = u"14"_qs;
    Lesson samePieces = home;
    // The same rows typed in other pieces: vorda shows the same text.
    samePieces.rows = QStringList{u"我家在山下，家里有小花猫。"_qs};
    Lesson newText = home;
    newText.rows = QStringList{u"我家在山下，"_qs, u"家里有小猫。"_qs};
    Lesson newName = home;
    newName.name = u"我家"_qs;
    Lesson newReading = home;
    newReading.chosenReadings.insert(2, u"gū"_qs);
    Lesson usualReading = home;
    usualReading.chosenReadings.insert(2, u"jiā"_qs);
    Lesson builtInReadings = home;
    // Lesson 4 reads 立 and 青 its own way in vorda: not 我, 的, 家 and the rest.
    builtInReadings.idText = u"4"_qs;
    Lesson newPicture = home;
    newPicture.num = u"8"_qs;

    // The stored reading is kept after a new number, the same text split into other rows, a new
    // picture, or choosing jiā for 家 (position 2). A new text, a new name or a different chosen
    // reading drops it. wenzi is dropped by a new text or name, but not by a new reading.
    const struct {
        const Lesson& edited;
        bool keepsReading;
        bool keepsCharacters;
    } cases[] = {
        {renumbered, true, true}, {samePieces, true, true}, {newText, false, false},
        {newName, false, false},  {newReading, false, true}, {usualReading, true, true},
        {builtInReadings, true, true}, {newPicture, true, true},
    };
    for (const auto& c : cases) {
        LessonBook book = loaded;
        ASSERT_EQ(book.update(1, c.edited), QStringList());
        const Lesson& after = book.lesson(1);
        EXPECT_EQ(after.reading.isEmpty(), !c.keepsReading) << c.edited.name.toStdString();
        EXPECT_EQ(after.wenzi.has_value(), c.keepsCharacters) << c.edited.name.toStdString();
        EXPECT_EQ(after.idText, c.edited.idText);
        EXPECT_EQ(after.rows, c.edited.rows);
        EXPECT_EQ(after.num, c.edited.num);
    }

    // A new number can bring vorda's built-in reading of a character: lesson 47 reads 只 zhǐ, 28 reads it zhī.
    LessonBook withZhi = loaded;
    withZhi.addCharacter({u"只"_qs, {80000, 80400}, u"zhī"_qs});
    ASSERT_EQ(withZhi.add(lessonOf(u"40"_qs, u"只猫"_qs, {u"小猫。"_qs})), QStringList());
    // voiceLesson gives lesson 3 a reading, so the renumbering below has something to keep or
    // drop.
    voiceLesson(withZhi, 3, 90000);
    for (const auto& [idText, keepsReading] : {std::pair{u"28"_qs, true}, std::pair{u"47"_qs, false}}) {
        LessonBook book = withZhi;
        Lesson renumberedZhi = book.lesson(3);
        renumberedZhi.idText = idText;
        ASSERT_EQ(book.update(3, renumberedZhi), QStringList());
        EXPECT_EQ(book.lesson(3).reading.isEmpty(), !keepsReading) << idText.toStdString();
    }

    // A refused update changes nothing.
    LessonBook book = loaded;
    Lesson clash = home;
    clash.idText = u"1"_qs;
    // A refused update returns the problem and leaves every lesson as loaded, reading and wenzi
    // included.
    EXPECT_EQ(book.update(1, clash), QStringList{rule::duplicateNumber(u"1"_qs, u"小小的船"_qs)});
    EXPECT_EQ(book.lessons(), loaded.lessons());
}

TEST(LessonBook, ContinuousReadingCountsTheRowsOfTheFirstFiveRecords) {
    QTemporaryDir dir;
    LessonBook book = fixtureBook(dir.path());
    ASSERT_TRUE(book.add(lessonOf(u"20"_qs, u"花猫"_qs, {u"小花猫，"_qs, u"我家有小花猫"_qs})).isEmpty());
    const Lesson& cat = book.lesson(3);
    EXPECT_EQ(readingRows(cat), (QStringList{u"花猫"_qs, u"小花猫，"_qs, u"我家有小花猫"_qs, u"。"_qs, u"。"_qs}));

    // Five default spans are refused: the call returns false and the lesson gets no reading.
    EXPECT_FALSE(book.setContinuousReading(3, QVector<Span>(5)));
    EXPECT_TRUE(book.lesson(3).reading.isEmpty());

    ASSERT_TRUE(book.setContinuousReading(3, readingSpans(cat, 90000)));
    const auto& reading = book.lesson(3).reading;
    // The rows 花猫, 小花猫，, 我家有小花猫, 。 and 。 have 2, 4, 6, 1 and 1 characters, 14 records in all. Only
    // the first five records carry these counts, and the rest have rowNum 0.
    ASSERT_EQ(reading.size(), 14);
    const int rowNums[] = {2, 4, 6, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < 14; ++k) EXPECT_EQ(reading[k].rowNum, rowNums[k]) << k;
    EXPECT_EQ(words(reading).join(QString()), u"花猫小花猫，我家有小花猫。。"_qs);
    EXPECT_EQ(reading[13].span, (Span{96500, 96900}));
}

/*
 * Tests of the lesson database at VORDA_LESSON_DB and the span table at VORDA_SPANS. A
 * LessonLoader must be opened on the database before select(name), and lessonid, wordlist, rowlist
 * and alllist then describe the lesson last selected. The tests check that each lesson loads
 * completely, that recording spans stay within fixed bounds, and that each character's pinyin
 * matches the reading the span table records for its lesson. They also check that rows of the
 * duoyin table reach the word list unless fixreading already supplies a reading.
 */
#include "LessonLoader.h"
#include "LessonStore.h"
#include "Module1.h"
#include "SpanTable.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

using namespace vorda;

namespace {

// Names sit at the odd indices of items: lesson 0 at item 1, lesson 3 at item 7.
QString lessonName(const LessonListing& listing, int lesson) { return listing.items[2 * lesson + 1]; }

// Every lesson, opened once: its number and name.
struct ListedLesson {
    std::int32_t id;
    QString name;
};

// Selecting each lesson is the only way to learn its id, and the loader is left on the last lesson
// selected.
std::vector<ListedLesson> listedLessons(LessonLoader& loader) {
    const auto listing = loader.open(QStringLiteral(VORDA_LESSON_DB));
    std::vector<ListedLesson> out;
    // (size - 1) / 2 lessons: 9 items give 4.
    for (int i = 0; i < (listing.items.size() - 1) / 2; ++i) {
        const QString name = lessonName(listing, i);
        loader.select(name);
        out.push_back({loader.lessonid(), name});
    }
    return out;
}

// The reading of each character at its place in each lesson, as the voice recording of the lesson says it.
QHash<std::int32_t, QHash<QString, QString>> readingsInTheirLessons() {
    // A problem reading the table is reported as a failure, but the spans that were read are still
    // used.
    const auto table = vordavoice::readSpanTable(QStringLiteral(VORDA_SPANS));
    EXPECT_TRUE(table.problem.isEmpty()) << table.problem.toStdString();
    QHash<std::int32_t, QHash<QString, QString>> out;
    for (const auto& span : table.spans) {
        const std::int32_t lesson = vordavoice::lessonOfTable(span.table);
        // Spans outside any lesson (negative lesson) or without pinyin are skipped; a later span
        // for the same word in the same lesson overwrites the earlier one.
        if (lesson >= 0 && !span.pinyin.isEmpty()) out[lesson][span.word] = span.pinyin;
    }
    return out;
}

}  // namespace

TEST(DefaultLessons, EveryLessonLoadsWhole) {
    LessonLoader loader;
    const auto listing = loader.open(QStringLiteral(VORDA_LESSON_DB));
    ASSERT_TRUE(listing.notices.isEmpty()) << listing.notices.join(' ').toStdString();
    // The same count as in listedLessons; the loop below relies on it matching the names at the
    // odd indices.
    const int lessons = static_cast<int>(listing.items.size() - 1) / 2;
    EXPECT_GE(lessons, 40);
    for (int i = 0; i < lessons; ++i) {
        const QString name = lessonName(listing, i);
        const auto s = loader.select(name);
        ASSERT_TRUE(s.completed) << name.toStdString() << ": " << s.notices.join(' ').toStdString();
        EXPECT_TRUE(s.notices.isEmpty());
        // The picture path is built from the lesson id: id 12 gives \tu\12.tu.
        EXPECT_EQ(s.view->picture, QStringLiteral("\\tu\\") + QString::number(loader.lessonid()) + QStringLiteral(".tu"));
        for (const auto& e : loader.wordlist()) {
            EXPECT_FALSE(e.pinyin.isEmpty()) << e.word.toStdString();
            EXPECT_LT(e.RECbegin, e.RECend);
        }
        // The title row and the text rows together hold every character of the shown text.
        QString shown;
        // Rows 0 to 4 are concatenated in order, so the title row must come first for
        // startsWith(name) to hold.
        for (int row = 0; row < 5; ++row)
            for (const auto& e : loader.rowlist(row)) shown += e.word;
        EXPECT_TRUE(shown.startsWith(name));
        for (const auto& e : loader.alllist()) EXPECT_LT(e.RECbegin, e.RECend);
    }
}

// Every table with a RECbegin field is checked, whatever its name, so a new recording table is
// covered without naming it.
TEST(DefaultLessons, SpansStayClearOfTheFixedSpans) {
    // The quiz's clips and the lesson readings' clips lie from 1494255 ms on; the 10..15 ms span is the quiz's.
    auto db = lessons::openDatabase(VORDA_LESSON_DB);
    for (const auto& table : db->tableNames()) {
        auto set = db->openTable(table);
        if (!set->hasField("RECbegin")) continue;
        for (set->moveFirst(); !set->eof(); set->moveNext()) {
            // Bounds are strict: RECbegin must exceed 1000 and RECend must stay below 1494255.
            EXPECT_GT(*set->field("RECbegin").int32(), 1000) << table;
            EXPECT_LT(*set->field("RECend").int32(), 1494255) << table;
        }
    }
}

TEST(DefaultLessons, LessonReadingsShow) {
    LessonLoader loader;
    loader.open(QStringLiteral(VORDA_LESSON_DB));
    struct Case {
        QString lesson;
        QString word;
        QString pinyin;
    };
    // Characters with more than one reading, each paired with the reading its lesson gives it; 只
    // appears twice with different tones.
    const Case cases[] = {{u"洗手"_qs, u"喜"_qs, u"xǐ"_qs},   {u"一只猫"_qs, u"只"_qs, u"zhī"_qs},
                          {u"帮一帮"_qs, u"只"_qs, u"zhǐ"_qs}, {u"帮一帮"_qs, u"干"_qs, u"gàn"_qs},
                          {u"数学课"_qs, u"数"_qs, u"shù"_qs}, {u"音乐课"_qs, u"背"_qs, u"bèi"_qs},
                          {u"梳头发"_qs, u"发"_qs, u"fà"_qs}};
    for (const auto& c : cases) {
        ASSERT_TRUE(loader.select(c.lesson).completed) << c.lesson.toStdString();
        bool found = false;
        for (const auto& e : loader.wordlist())
            if (e.word == c.word) {
                found = true;
                EXPECT_EQ(e.pinyin, c.pinyin);
                // Greater than 1494254 means at or past 1494255, the region the earlier test keeps
                // lesson spans out of.
                EXPECT_GT(e.RECbegin, 1494254) << "the lesson's own reading, not the character table's";
            }
        EXPECT_TRUE(found) << c.word.toStdString();
    }
}

TEST(DefaultLessons, TeachAtLeast300Characters) {
    LessonLoader loader;
    QSet<QString> characters;
    for (const auto& lesson : listedLessons(loader)) {
        ASSERT_TRUE(loader.select(lesson.name).completed) << lesson.name.toStdString();
        // The QSet counts a character taught in several lessons once.
        for (const auto& e : loader.wordlist()) characters.insert(e.word);
    }
    EXPECT_GE(characters.size(), 300);
}

// What the pinyin tip, character reading and the quiz use is the character's reading at its place in the text:
// the character table's, the lesson's own from the per-lesson readings, or the program's reading table's, which
// the lessons at its numbers read alike.
TEST(DefaultLessons, EveryCharacterShowsTheReadingOfItsPlaceInTheText) {
    const auto heard = readingsInTheirLessons();
    LessonLoader loader;
    const auto lessons = listedLessons(loader);
    ASSERT_GE(lessons.size(), 40u);
    for (const auto& lesson : lessons) {
        ASSERT_TRUE(loader.select(lesson.name).completed) << lesson.name.toStdString();
        // Every listed lesson needs at least one span with pinyin in the table.
        ASSERT_TRUE(heard.contains(lesson.id)) << lesson.id;
        // value() gives an empty QString for a word with no span, so such a word passes only if
        // its pinyin is also empty.
        for (const auto& e : loader.wordlist())
            EXPECT_EQ(e.pinyin, heard[lesson.id].value(e.word))
                << lesson.name.toStdString() << " " << e.word.toStdString();
    }
}

TEST(DefaultLessons, OwnReadingsReachTheWordListWithTheirOwnRecordings) {
    auto db = lessons::openDatabase(VORDA_LESSON_DB);
    auto own = db->openTable("duoyin");
    LessonLoader loader;
    const auto lessons = listedLessons(loader);
    int rows = 0;
    // Each duoyin row gives a lesson id, a word, its recording range and its pinyin.
    for (own->moveFirst(); !own->eof(); own->moveNext()) {
        ++rows;
        const std::int32_t id = *own->field("ID").int32();
        const QString word = QString::fromStdString(own->text("word"));
        const WordClip expected{word, *own->field("RECbegin").int32(), *own->field("RECend").int32(),
                                QString::fromStdString(own->text("pinyin"))};
        // vorda's own reading table comes first where it has a row: a row of the lesson's own there is never used.
        WordClip builtIn{word, 0, 0, QString()};
        // builtIn starts with empty pinyin, so any pinyin afterwards means fixreading covers this
        // id and word.
        fixreading(id, builtIn);
        EXPECT_TRUE(builtIn.pinyin.isEmpty()) << id << " " << word.toStdString() << " is read by vorda's own table";
        const auto lesson = std::find_if(lessons.begin(), lessons.end(), [id](const auto& l) { return l.id == id; });
        ASSERT_NE(lesson, lessons.end()) << id;
        ASSERT_TRUE(loader.select(lesson->name).completed);
        // Only the first entry for the word is compared; a character repeated in the lesson is
        // checked once.
        const auto entry = std::find_if(loader.wordlist().begin(), loader.wordlist().end(),
                                        [&word](const WordClip& e) { return e.word == word; });
        ASSERT_NE(entry, loader.wordlist().end()) << id << " " << word.toStdString();
        EXPECT_EQ(entry->pinyin, expected.pinyin) << id << " " << word.toStdString();
        EXPECT_EQ(entry->RECbegin, expected.RECbegin) << id << " " << word.toStdString();
        EXPECT_EQ(entry->RECend, expected.RECend) << id << " " << word.toStdString();
    }
    // Needing at least 5 rows keeps an empty or missing-row table from passing trivially.
    EXPECT_GE(rows, 5);
}

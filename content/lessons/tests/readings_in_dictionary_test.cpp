// Every reading of the default lessons is one the reading dictionary knows for its character, unless the lesson
// lists it among its own readings (its rows of the per-lesson readings table).
#include "LessonStore.h"
#include "ReadingDictionary.h"
#include "SpanTable.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// (lesson number, character, reading) of every row of the per-lesson readings table.
QSet<QString> ownReadings() {
    auto db = lessons::openDatabase(VORDA_LESSON_DB);
    auto own = db->openTable("duoyin");
    QSet<QString> out;
    for (own->moveFirst(); !own->eof(); own->moveNext())
        out.insert(QStringLiteral("%1 %2 %3")
                       .arg(*own->field("ID").int32())
                       .arg(QString::fromStdString(own->text("word")), QString::fromStdString(own->text("pinyin"))));
    return out;
}

TEST(DefaultLessonReadings, AreReadingsTheDictionaryKnows) {
    editor::ReadingDictionary dictionary;
    ASSERT_TRUE(dictionary.load(QStringLiteral(VORDA_READING_TABLE))) << dictionary.problem().toStdString();
    const auto spans = vordavoice::readSpanTable(QStringLiteral(VORDA_SPANS));
    ASSERT_TRUE(spans.problem.isEmpty()) << spans.problem.toStdString();
    const QSet<QString> own = ownReadings();

    QSet<QString> checked;
    for (const auto& span : spans.spans) {
        if (span.pinyin.isEmpty()) continue;
        const std::int32_t lesson = vordavoice::lessonOfTable(span.table);
        const QString where = lesson >= 0 ? QStringLiteral("lesson %1").arg(lesson) : span.table;
        if (dictionary.knows(editor::characterOf(span.word), span.pinyin)) {
            checked.insert(span.word);
            continue;
        }
        const bool listedAsOwn = lesson >= 0 && own.contains(QStringLiteral("%1 %2 %3").arg(lesson).arg(span.word, span.pinyin));
        EXPECT_TRUE(listedAsOwn) << where.toStdString() << ": " << span.word.toStdString() << " read "
                                 << span.pinyin.toStdString() << ", the dictionary knows only "
                                 << dictionary.readings(editor::characterOf(span.word)).join(' ').toStdString();
    }
    EXPECT_GE(checked.size(), 300);
}

// The check itself: a reading the character never has is caught.
TEST(DefaultLessonReadings, TheDictionaryRefusesAWrongReading) {
    editor::ReadingDictionary dictionary;
    ASSERT_TRUE(dictionary.load(QStringLiteral(VORDA_READING_TABLE)));
    EXPECT_TRUE(dictionary.knows(U'觉', QStringLiteral("jiào")));
    EXPECT_TRUE(dictionary.knows(U'觉', QStringLiteral("jué")));
    EXPECT_FALSE(dictionary.knows(U'觉', QStringLiteral("jiǎo")));
    EXPECT_FALSE(dictionary.knows(U'鹅', QStringLiteral("è")));
}

}  // namespace

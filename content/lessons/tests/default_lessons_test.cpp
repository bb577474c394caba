#include "LessonLoader.h"
#include "LessonStore.h"

#include <gtest/gtest.h>

using namespace vorda;

namespace {

QString lessonName(const LessonListing& listing, int lesson) { return listing.items[2 * lesson + 1]; }

}  // namespace

TEST(DefaultLessons, EveryLessonLoadsWhole) {
    LessonLoader loader;
    const auto listing = loader.open(QStringLiteral(VORDA_LESSON_DB));
    ASSERT_TRUE(listing.notices.isEmpty()) << listing.notices.join(' ').toStdString();
    const int lessons = static_cast<int>(listing.items.size() - 1) / 2;
    EXPECT_GE(lessons, 12);
    for (int i = 0; i < lessons; ++i) {
        const QString name = lessonName(listing, i);
        const auto s = loader.select(name);
        ASSERT_TRUE(s.completed) << name.toStdString() << ": " << s.notices.join(' ').toStdString();
        EXPECT_TRUE(s.notices.isEmpty());
        EXPECT_EQ(s.view->picture, QStringLiteral("\\tu\\") + QString::number(loader.lessonid()) + QStringLiteral(".tu"));
        for (const auto& e : loader.wordlist()) {
            EXPECT_FALSE(e.pinyin.isEmpty()) << e.word.toStdString();
            EXPECT_LT(e.RECbegin, e.RECend);
        }
        // The title row and the text rows together hold every character of the shown text.
        QString shown;
        for (int row = 0; row < 5; ++row)
            for (const auto& e : loader.rowlist(row)) shown += e.word;
        EXPECT_TRUE(shown.startsWith(name));
        for (const auto& e : loader.alllist()) EXPECT_LT(e.RECbegin, e.RECend);
    }
}

TEST(DefaultLessons, SpansStayClearOfTheFixedSpans) {
    // The quiz's clips and the lesson readings' clips lie from 1494255 ms on; the 10..15 ms span is the quiz's.
    auto db = lessons::openDatabase(VORDA_LESSON_DB);
    for (const auto& table : db->tableNames()) {
        auto set = db->openTable(table);
        if (!set->hasField("RECbegin")) continue;
        for (set->moveFirst(); !set->eof(); set->moveNext()) {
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
                EXPECT_GT(e.RECbegin, 1494254) << "the lesson's own reading, not the character table's";
            }
        EXPECT_TRUE(found) << c.word.toStdString();
    }
}

/*
 * Tests lessonReadings against the reading rule in Module1. Each listed reading must be exactly
 * what vorda::fixreading gives for that word in that lesson. The list must be ordered and must cut
 * off at a requested lesson.
 */
#include "LessonReadings.h"
#include "Module1.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using vordavoice::LessonReading;

// Built once through a function-local static and shared by every test.
const std::vector<LessonReading>& all() {
    static const std::vector<LessonReading> readings = vordavoice::lessonReadings();
    return readings;
}

const LessonReading* find(std::int32_t lesson, const QString& word) {
    const auto& r = all();
    const auto it = std::find_if(r.begin(), r.end(), [&](const auto& x) { return x.lesson == lesson && x.word == word; });
    return it == r.end() ? nullptr : &*it;
}

TEST(LessonReadings, EachIsWhatTheReadingRuleGivesInItsLesson) {
    ASSERT_FALSE(all().empty());
    for (const auto& r : all()) {
        // The entry starts with a zero span and no pinyin, so any field fixreading leaves
        // untouched fails the comparison.
        vorda::WordClip entry{r.word, 0, 0, QString()};
        vorda::fixreading(r.lesson, entry);
        EXPECT_EQ(entry.RECbegin, r.from) << r.word.toStdString() << " in lesson " << r.lesson;
        EXPECT_EQ(entry.RECend, r.to);
        EXPECT_EQ(entry.pinyin, r.pinyin);
        EXPECT_LT(r.from, r.to);
        EXPECT_FALSE(r.pinyin.isEmpty());
    }
}

// 只 is read differently in lessons 28 and 47, each with its own span, and lesson 29 has no reading
// for it.
TEST(LessonReadings, FindsACharacterReadDifferentlyInDifferentLessons) {
    const auto* in28 = find(28, QStringLiteral("只"));
    const auto* in47 = find(47, QStringLiteral("只"));
    ASSERT_NE(in28, nullptr);
    ASSERT_NE(in47, nullptr);
    EXPECT_NE(in28->pinyin, in47->pinyin);
    EXPECT_NE(in28->from, in47->from);
    EXPECT_EQ(find(29, QStringLiteral("只")), nullptr);
}

TEST(LessonReadings, AreOrderedByLessonAndStopAtTheLastLessonAsked) {
    EXPECT_TRUE(std::is_sorted(all().begin(), all().end(), [](const auto& a, const auto& b) {
        return a.lesson != b.lesson ? a.lesson < b.lesson : a.word < b.word;
    }));
    // lessonReadings(28) must give a shorter list that holds nothing past lesson 28.
    const auto early = vordavoice::lessonReadings(28);
    EXPECT_FALSE(early.empty());
    EXPECT_LT(early.size(), all().size());
    for (const auto& r : early)
        EXPECT_LE(r.lesson, 28);
}

}  // namespace

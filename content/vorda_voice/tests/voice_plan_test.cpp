/*
 * Tests planVoice, which turns named spans of a recording, quiz phrases and lesson readings into a
 * VoicePlan. The plan holds clips with their text and numbered reading, a length equal to the
 * latest clip end plus kTailMs, and a problem text that, when set, comes with no clips. Spans of
 * punctuation give no clip, while overlapping spans and unreadable pinyin give a problem. isSpoken
 * decides which text counts as spoken.
 */
#include "VoicePlan.h"

#include <gtest/gtest.h>

namespace {

using vordavoice::NamedSpan;
using vordavoice::PlannedClip;

// Builds a NamedSpan from a start and end in milliseconds, a table name given in UTF-8, and a word
// and pinyin given in UTF-16.
NamedSpan span(std::int32_t from, std::int32_t to, const char* table, const char16_t* word, const char16_t* pinyin) {
    return {from, to, QString::fromUtf8(table), QString::fromUtf16(word), QString::fromUtf16(pinyin)};
}

// Finds the first clip that starts at from, or nullptr when none does, so a test can check that a
// span was left silent.
const PlannedClip* at(const vordavoice::VoicePlan& plan, std::int32_t from) {
    for (const auto& c : plan.clips)
        if (c.from == from) return &c;
    return nullptr;
}

TEST(VoicePlan, SaysEachCharacterWithItsReadingAndLeavesPunctuationSilent) {
    const auto plan = vordavoice::planVoice({span(20000, 20700, "recnum", u"只", u"zhǐ"),
                                             span(300000, 300450, "lesson_28", u"只", u"zhǐ"),
                                             span(300480, 300930, "lesson_28", u"，", u""),
                                             span(300960, 301410, "lesson_30", u"只", u"zhǐ"),
                                             span(21000, 21700, "duoyin", u"长", u"zhǎng")},
                                            {}, {});
    ASSERT_TRUE(plan.problem.isEmpty()) << plan.problem.toStdString();
    // Five spans give four clips, because the full-width comma is not spoken.
    ASSERT_EQ(plan.clips.size(), 4u);
    EXPECT_EQ(at(plan, 20000)->reading, QStringLiteral("zhi3"));
    EXPECT_EQ(at(plan, 20000)->text, QStringLiteral("只"));
    EXPECT_EQ(at(plan, 300000)->reading, QStringLiteral("zhi1"));  // lesson 28 reads it zhī
    EXPECT_EQ(at(plan, 300000)->to, 300450);                       // at the lesson's own span
    EXPECT_EQ(at(plan, 300960)->reading, QStringLiteral("zhi3"));  // a lesson without its own reading
    EXPECT_EQ(at(plan, 21000)->reading, QStringLiteral("zhang3"));  // a lesson's own reading, said alone
    EXPECT_EQ(at(plan, 300480), nullptr);
    // The latest end is the lesson_30 span's 301410, not the end of the last span passed.
    EXPECT_EQ(plan.lengthMs, 301410 + vordavoice::kTailMs);
}

TEST(VoicePlan, PutsQuizPhrasesAndLessonReadingsInFileOrderOnce) {
    const vorda::QuizClip praise{5000, 7000, 2000};
    const auto plan = vordavoice::planVoice(
        {span(20000, 20700, "recnum", u"大", u"dà")},
        {{praise, QStringLiteral("真棒"), QStringLiteral("zhēn bàng"), QStringLiteral("praise 1")}},
        {{47, QStringLiteral("只"), 90000, 90700, QStringLiteral("zhǐ")},
         {49, QStringLiteral("只"), 90000, 90700, QStringLiteral("zhǐ")},
         {38, QStringLiteral("大"), 80000, 80500, QStringLiteral("dài")}});
    ASSERT_TRUE(plan.problem.isEmpty()) << plan.problem.toStdString();
    // Lessons 47 and 49 share one text and one span, so together they give a single clip. The
    // praise phrase, the recnum span and two lesson readings make four.
    ASSERT_EQ(plan.clips.size(), 4u);
    // Expected starts in ascending order: the quiz phrase at 5000 comes first, though it was
    // passed after the spans.
    const std::int32_t order[] = {5000, 20000, 80000, 90000};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(plan.clips[i].from, order[i]);
    EXPECT_EQ(plan.clips[0].reading, QStringLiteral("zhen1 bang4"));
    EXPECT_EQ(plan.clips[2].reading, QStringLiteral("dai4"));
    EXPECT_EQ(plan.lengthMs, 90700 + vordavoice::kTailMs);
}

TEST(VoicePlan, FailsOnOverlapsAndUnreadablePinyin) {
    struct Bad {
        std::vector<NamedSpan> spans;
        const char* expected;
    };
    // Each expected problem names the later span first, then the one it overlaps. Spans with equal
    // times overlap even in different tables, and numbered pinyin cannot be read.
    const std::vector<Bad> cases = {
        {{span(1000, 1700, "recnum", u"小", u"xiǎo"), span(1500, 2000, "recnum", u"鸟", u"niǎo")},
         "recnum (鸟, 1500-2000 ms) overlaps recnum (小, 1000-1700 ms)"},
        {{span(1000, 1700, "recnum", u"小", u"xiǎo"), span(1000, 1700, "lesson_1", u"鸟", u"niǎo")},
         "lesson_1 (鸟, 1000-1700 ms) overlaps"},
        {{span(1000, 1700, "recnum", u"小", u"xiao3")}, "recnum: cannot read the pinyin \"xiao3\""},
    };
    for (const auto& c : cases) {
        const auto plan = vordavoice::planVoice(c.spans, {}, {});
        EXPECT_TRUE(plan.problem.startsWith(QString::fromUtf8(c.expected))) << plan.problem.toStdString();
        EXPECT_TRUE(plan.clips.empty());
    }
}

TEST(VoicePlan, AWordWithoutPinyinIsReadFromItsText) {
    const auto plan = vordavoice::planVoice({span(1000, 1700, "recnum", u"好", u"")}, {}, {});
    ASSERT_EQ(plan.clips.size(), 1u);
    // An empty pinyin gives a clip with an empty reading, not a problem.
    EXPECT_TRUE(plan.clips[0].reading.isEmpty());
}

TEST(VoicePlan, SpokenTextHoldsALetterOrDigit) {
    // A character outside the Basic Multilingual Plane, held as a surrogate pair, counts as
    // spoken; the emoji has no letter or digit and does not.
    for (const char16_t* word : {u"小", u"a", u"3", u"你好！", u"𠀀"})
        EXPECT_TRUE(vordavoice::isSpoken(QString::fromUtf16(word)));
    for (const char16_t* word : {u"，", u"。", u",", u"；", u"！", u" ", u"", u"🐱"})
        EXPECT_FALSE(vordavoice::isSpoken(QString::fromUtf16(word)));
}

}  // namespace

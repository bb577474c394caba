/*
 * Checks how drawQuestion builds a three-choice question from a clip list. drawFromOne turns a
 * draw r into a number from 1 to n. ScriptedRnd feeds chosen draws, so each test can trace exactly
 * which entries are refused: commas, full stops, a word already offered, and the partner of the
 * lesson's homophone pair. After the three choices, one more draw places the target.
 * canOfferQuestion tells whether a list has enough words left to succeed.
 */
#include "QuizDraw.h"
#include "Rnd.h"

#include <gtest/gtest.h>

#include <random>

using namespace vorda;

namespace {

// Start times step by 1000, so entries holding the same word still differ as clips.
ClipList listOf(std::initializer_list<const char16_t*> words) {
    ClipList list;
    std::int32_t at = 1000;
    for (const auto* w : words) {
        list.push_back({QString::fromUtf16(w), at, at + 500, QStringLiteral("py")});
        at += 1000;
    }
    return list;
}

// The draw that picks number i of n.
double pick(int i, int n) { return (i - 0.5) / n; }

// A scripted generator that draws the given numbers of a list of n words, then the target place k.
ui::ScriptedRnd scripted(std::initializer_list<int> numbers, int n, int k) {
    // Word draws are taken in order and the target draw comes last, always split over 3 places.
    ui::ScriptedRnd rnd;
    for (int i : numbers) rnd.push(pick(i, n));
    rnd.push(pick(k, 3));
    return rnd;
}

// Choice numbers count from 1, as drawFromOne returns them.
const QString& wordOf(const ClipList& list, int number) { return list[static_cast<std::size_t>(number - 1)].word; }

// A valid question has three in-range, offerable, pairwise different words, a target among them,
// and at most one word of the lesson's pair.
void expectValid(const ClipList& list, std::int32_t lessonid, const Question& q) {
    const int choices[] = {q.choice_a, q.choice_b, q.choice_c};
    for (int c : choices) {
        ASSERT_GE(c, 1);
        ASSERT_LE(c, static_cast<int>(list.size()));
        EXPECT_TRUE(offerable(wordOf(list, c)));
    }
    EXPECT_NE(wordOf(list, q.choice_a), wordOf(list, q.choice_b));
    EXPECT_NE(wordOf(list, q.choice_a), wordOf(list, q.choice_c));
    EXPECT_NE(wordOf(list, q.choice_b), wordOf(list, q.choice_c));
    EXPECT_TRUE(q.target == q.choice_a || q.target == q.choice_b || q.target == q.choice_c);
    if (const auto pair = homophonePair(lessonid)) {
        int inPair = 0;
        for (int c : choices) inPair += (wordOf(list, c) == pair->first || wordOf(list, c) == pair->second);
        EXPECT_LE(inPair, 1);
    }
}

}  // namespace

// 5 × 0.1999 = 0.9995 gives 1, while 5 × 0.2 = 1.0 gives 2. 3 × (2/3) must reach 2.0 to give 3.
TEST(QuizDraw, DrawFromOneIsTheIntegerPartOfNTimesRPlusOne) {
    EXPECT_EQ(drawFromOne(5, 0.0), 1);
    EXPECT_EQ(drawFromOne(5, 0.1999), 1);
    EXPECT_EQ(drawFromOne(5, 0.2), 2);
    EXPECT_EQ(drawFromOne(5, 0.9999999), 5);
    EXPECT_EQ(drawFromOne(3, 2.0 / 3.0), 3);
}

TEST(QuizDraw, HomophonePairsOfTheLessons) {
    struct Row {
        std::int32_t lesson;
        const char16_t* first;
        const char16_t* second;
    };
    const Row rows[] = {{6, u"作", u"坐"},  {11, u"第", u"地"}, {13, u"加", u"家"}, {20, u"美", u"每"},
                        {22, u"下", u"夏"}, {36, u"个", u"各"}, {50, u"见", u"建"}, {52, u"味", u"慰"}};
    for (const auto& row : rows) {
        const auto pair = homophonePair(row.lesson);
        ASSERT_TRUE(pair) << row.lesson;
        EXPECT_EQ(pair->first, QString::fromUtf16(row.first));
        EXPECT_EQ(pair->second, QString::fromUtf16(row.second));
    }
    // Neighbouring lessons, lesson 0 and a negative number have no pair.
    for (std::int32_t other : {0, 1, 7, 12, 51, 53, -6}) EXPECT_FALSE(homophonePair(other)) << other;
}

// clash_b matches the two words of the pair in either order. clash_c matches when the third word
// completes the pair with either earlier word. Both match only in the lesson that owns the pair.
TEST(QuizDraw, ClashFiltersMatchOnlyTheLessonsPair) {
    EXPECT_TRUE(clash_b(13, u"加"_qs, u"家"_qs));
    EXPECT_TRUE(clash_b(13, u"家"_qs, u"加"_qs));
    EXPECT_FALSE(clash_b(13, u"加"_qs, u"人"_qs));
    EXPECT_FALSE(clash_b(13, u"人"_qs, u"家"_qs));
    EXPECT_FALSE(clash_b(6, u"加"_qs, u"家"_qs));
    EXPECT_TRUE(clash_c(50, u"见"_qs, u"人"_qs, u"建"_qs));
    EXPECT_TRUE(clash_c(50, u"人"_qs, u"建"_qs, u"见"_qs));
    EXPECT_FALSE(clash_c(50, u"人"_qs, u"大"_qs, u"见"_qs));
    EXPECT_FALSE(clash_c(50, u"见"_qs, u"人"_qs, u"大"_qs));
    EXPECT_FALSE(clash_c(1, u"见"_qs, u"人"_qs, u"建"_qs));
}

// For every pair, a scripted generator offers the second word of the pair right after the first, as the
// second choice and as the third; both are refused and the next draw is taken.
TEST(QuizDraw, NeverOffersBothWordsOfAPairIncludingAsThirdChoice) {
    const std::int32_t lessons[] = {6, 11, 13, 20, 22, 36, 50, 52};
    for (std::int32_t lesson : lessons) {
        const auto pair = homophonePair(lesson);
        ASSERT_TRUE(pair);
        ClipList list = listOf({u"人", u"大", u"山"});
        list.push_back({pair->first, 9000, 9500, {}});
        list.push_back({pair->second, 10000, 10500, {}});
        const int n = 5;

        // Pair word first: the second choice refuses its partner, the third too.
        auto first = scripted({4, 5, 1, 5, 4, 2}, n, 1);
        const Question q1 = drawQuestion(list, lesson, first);
        EXPECT_EQ(q1.choice_a, 4) << lesson;
        EXPECT_EQ(q1.choice_b, 1) << lesson;
        EXPECT_EQ(q1.choice_c, 2) << lesson;
        expectValid(list, lesson, q1);

        // Pair word second: the third choice refuses its partner.
        auto second = scripted({1, 5, 4, 3}, n, 1);
        const Question q2 = drawQuestion(list, lesson, second);
        EXPECT_EQ(q2.choice_a, 1) << lesson;
        EXPECT_EQ(q2.choice_b, 5) << lesson;
        EXPECT_EQ(q2.choice_c, 3) << lesson;
        expectValid(list, lesson, q2);
    }
}

// Lesson 12 has no pair, so 加 and 家 may be offered together.
TEST(QuizDraw, TheSamePairIsOfferedTogetherInOtherLessons) {
    const ClipList list = listOf({u"加", u"家", u"人"});
    auto rnd = scripted({1, 2, 3}, 3, 1);
    const Question q = drawQuestion(list, 12, rnd);
    EXPECT_EQ(q.choice_a, 1);
    EXPECT_EQ(q.choice_b, 2);
    EXPECT_EQ(q.choice_c, 3);
}

TEST(QuizDraw, NeverOffersCommaOrFullStop) {
    const ClipList list = listOf({u"，", u"人", u"。", u"大", u"山"});
    // The first choice refuses 1 and 3 and takes 2. The second refuses 1 and 3 and takes 4. The
    // third refuses 3 and 1 and takes 5. pick(2, 3) puts the target in place 2, which is entry 4.
    auto rnd = scripted({1, 3, 2, 1, 3, 4, 3, 1, 5}, 5, 2);
    const Question q = drawQuestion(list, 0, rnd);
    EXPECT_EQ(q.choice_a, 2);
    EXPECT_EQ(q.choice_b, 4);
    EXPECT_EQ(q.choice_c, 5);
    EXPECT_EQ(q.target, 4);
}

TEST(QuizDraw, NeverOffersAWordTwice) {
    // Entries 1 and 2 hold the same word, as do 3 and 4.
    const ClipList list = listOf({u"小", u"小", u"鱼", u"鱼", u"水"});
    // The first choice is 2. The second refuses 2 and 1 (both 小) and takes 4. The third refuses 1,
    // 2, 4 and 3 (鱼 like 4) and takes 5, which place 3 makes the target.
    auto rnd = scripted({2, 2, 1, 4, 1, 2, 4, 3, 5}, 5, 3);
    const Question q = drawQuestion(list, 0, rnd);
    EXPECT_EQ(q.choice_a, 2);
    EXPECT_EQ(q.choice_b, 4);
    EXPECT_EQ(q.choice_c, 5);
    EXPECT_EQ(q.target, 5);
}

TEST(QuizDraw, TargetIsInEachOfTheThreePlaces) {
    const ClipList list = listOf({u"人", u"大", u"山"});
    struct Case {
        double r;
        int place;
    };
    // The places split at thirds, so 0.3333 falls in place 1 and 0.3334 in place 2.
    const Case cases[] = {{0.0, 1}, {0.3333, 1}, {0.3334, 2}, {0.6666, 2}, {0.6667, 3}, {0.9999, 3}};
    for (const auto& c : cases) {
        ui::ScriptedRnd rnd{pick(1, 3), pick(2, 3), pick(3, 3), c.r};
        const Question q = drawQuestion(list, 0, rnd);
        const int choices[] = {q.choice_a, q.choice_b, q.choice_c};
        EXPECT_EQ(q.target, choices[c.place - 1]) << c.r;
    }
}

TEST(QuizDraw, ReseedsBeforeDrawing) {
    const ClipList list = listOf({u"人", u"大", u"山"});
    auto rnd = scripted({1, 2, 3}, 3, 1);
    drawQuestion(list, 0, rnd);
    EXPECT_EQ(rnd.seeds(), 1);
    // With nothing refused, the question uses exactly four draws: three choices and the target.
    EXPECT_EQ(rnd.draws(), 4);
}

TEST(QuizDraw, WhichListsCanOfferAQuestion) {
    struct Case {
        ClipList list;
        std::int32_t lesson;
        bool offers;
    };
    // Punctuation only, repeated words and the lesson's pair each leave fewer than three usable
    // words. For example, 见建见人 in lesson 50 keeps only one of 见 and 建, plus 人.
    const Case cases[] = {
        {{}, 0, false},
        {listOf({u"，", u"。", u"，"}), 0, false},
        {listOf({u"人", u"大"}), 0, false},
        {listOf({u"人", u"人", u"大", u"大", u"。"}), 0, false},
        {listOf({u"人", u"大", u"，", u"山"}), 0, true},
        {listOf({u"加", u"家", u"人"}), 13, false},
        {listOf({u"加", u"家", u"人"}), 12, true},
        {listOf({u"加", u"人", u"大"}), 13, true},
        {listOf({u"加", u"家", u"人", u"大"}), 13, true},
        {listOf({u"见", u"建", u"见", u"人"}), 50, false},
    };
    for (const auto& c : cases) EXPECT_EQ(canOfferQuestion(c.list, c.lesson), c.offers) << c.list.size();
}

// Many draws from a seeded sequence over lists at the edge of what can be offered: every question is valid.
TEST(QuizDraw, EveryDrawOfAnOfferableListIsValid) {
    struct Case {
        ClipList list;
        std::int32_t lesson;
    };
    const Case cases[] = {
        {listOf({u"加", u"家", u"人", u"大", u"，", u"。"}), 13},
        {listOf({u"见", u"建", u"见", u"建", u"人", u"。", u"山"}), 50},
        {listOf({u"，", u"小", u"小", u"鱼", u"。", u"水"}), 0},
    };
    // The fixed seed makes every run repeat. The 400 queued draws per question cover the refusals,
    // and each place must hold the target in more than 50 of the 300 rounds.
    std::mt19937 engine(7);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (const auto& c : cases) {
        ASSERT_TRUE(canOfferQuestion(c.list, c.lesson));
        int places[3] = {0, 0, 0};
        for (int round = 0; round < 300; ++round) {
            ui::ScriptedRnd rnd;
            for (int i = 0; i < 400; ++i) rnd.push(uniform(engine));
            const Question q = drawQuestion(c.list, c.lesson, rnd);
            expectValid(c.list, c.lesson, q);
            places[q.target == q.choice_a ? 0 : q.target == q.choice_b ? 1 : 2] += 1;
        }
        for (int place : places) EXPECT_GT(place, 50);
    }
}

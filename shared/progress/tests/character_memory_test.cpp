// The memory model of characters: histories of quiz answers and the states they lead to.
#include "CharacterMemory.h"

#include <gtest/gtest.h>
#include <cmath>
#include <random>

using namespace progress;

namespace {

// TimeMs counts milliseconds, so 3 * day is three days.
constexpr TimeMs day = 86'400'000;
constexpr TimeMs minute = 60'000;

// One quiz answer to replay: its time, whether it was right, and how long it took in milliseconds.
struct Answer {
    TimeMs at;
    bool right;
    int ms;
};

// Replays the answers in the given order on a fresh memory; rate goes to the constructor, and a
// rate of 4 gives a quarter of the stability in days, as a test below checks.
CharacterMemory afterAnswers(std::initializer_list<Answer> answers, double rate = 1) {
    CharacterMemory m(rate);
    for (const Answer& a : answers) m.answer(a.at, a.right, a.ms);
    return m;
}

// quick answers grade Good and slow ones Hard, which is why the "good" and "hard" histories below
// differ.
constexpr int quick = 1500, slow = 5000;

}  // namespace

// A wrong answer is Again however long it took; a right one is Good up to and including
// quickAnswerMs and Hard from one millisecond more.
TEST(quizGrade, FromTheAnswerAndItsTime) {
    EXPECT_EQ(quizGrade(false, 800), Grade::Again);
    EXPECT_EQ(quizGrade(false, 9000), Grade::Again);
    EXPECT_EQ(quizGrade(true, 0), Grade::Good);
    EXPECT_EQ(quizGrade(true, quickAnswerMs), Grade::Good);
    EXPECT_EQ(quizGrade(true, quickAnswerMs + 1), Grade::Hard);
}

// Expected stabilities and difficulties worked out separately from FSRS-4.5's formulas and default weights.
TEST(CharacterMemory, HistoriesAndTheirStates) {
    struct Case {
        const char* history;
        CharacterMemory memory;
        double stability, difficulty;
    };
    // Answers minutes apart form one sitting: a second good leaves the first good's state, while a
    // wrong answer anywhere in the sitting turns it into again, giving again's 0.4872 and 7.6214.
    const Case cases[] = {
        {"good", afterAnswers({{0, true, quick}}), 3.7145, 5.1618},
        {"hard", afterAnswers({{0, true, slow}}), 1.4003, 6.3916},
        {"again", afterAnswers({{0, false, quick}}), 0.4872, 7.6214},
        {"good, good minutes later: one sitting", afterAnswers({{0, true, quick}, {5 * minute, true, quick}}), 3.7145,
         5.1618},
        {"good, wrong in the same sitting: again", afterAnswers({{0, true, quick}, {10 * minute, false, quick}}),
         0.4872, 7.6214},
        {"good, good 3 days later", afterAnswers({{0, true, quick}, {3 * day, true, quick}}), 12.2624, 5.1618},
        {"good, again 3 days later", afterAnswers({{0, true, quick}, {3 * day, false, quick}}), 1.3810, 6.9012},
        {"good, hard 3 days later", afterAnswers({{0, true, quick}, {3 * day, true, slow}}), 5.6566, 6.0315},
        {"good, good, good at days 0, 3, 10",
         afterAnswers({{0, true, quick}, {3 * day, true, quick}, {10 * day, true, quick}}), 29.6243, 5.1618},
        {"again, good, good at days 0, 1, 3",
         afterAnswers({{0, false, quick}, {day, true, quick}, {3 * day, true, quick}}), 5.9911, 7.4713},
        {"good, then a sitting wrong at its end",
         afterAnswers({{0, true, quick}, {3 * day, true, quick}, {3 * day + 20 * minute, false, slow}}), 1.3810,
         6.9012},
    };
    // The 1e-3 tolerance allows for the expected values being rounded to four decimals.
    for (const Case& c : cases) {
        EXPECT_NEAR(c.memory.stability(), c.stability, 1e-3) << c.history;
        EXPECT_NEAR(c.memory.difficulty(), c.difficulty, 1e-3) << c.history;
    }
}

TEST(CharacterMemory, RecallFallsToNinetyPercentAfterItsStability) {
    const CharacterMemory m = afterAnswers({{0, true, quick}});
    EXPECT_DOUBLE_EQ(m.retrievability(0), 1.0);
    // Stability is in days; multiplying by day turns it into the millisecond time at which recall
    // should be exactly 0.9.
    const auto s = static_cast<TimeMs>(m.stability() * day);
    EXPECT_NEAR(m.retrievability(s), 0.9, 1e-6);
    EXPECT_LT(m.retrievability(3 * s), 0.9);
    // dueAt at 0.9 must match that moment within a second, and a stricter retention of 0.95 comes
    // due earlier.
    EXPECT_NEAR(static_cast<double>(m.dueAt(0.9)), static_cast<double>(s), 1000.0);
    EXPECT_LT(m.dueAt(0.95), m.dueAt(0.9));
}

TEST(CharacterMemory, AFasterForgettingChildHasShorterStabilityInDays) {
    const CharacterMemory adult = afterAnswers({{0, true, quick}});
    const CharacterMemory child = afterAnswers({{0, true, quick}}, 4);
    // Rate 4 divides stability in days by four, so the child's recall after one day equals the
    // adult's after four.
    EXPECT_NEAR(child.stability(), adult.stability() / 4, 1e-9);
    EXPECT_NEAR(child.retrievability(day), adult.retrievability(4 * day), 1e-9);
}

TEST(CharacterMemory, CountsAnswersAndRemembersALapsedSitting) {
    // The wrong answer at one minute is a lapse, and the right answer a minute later in the same
    // sitting does not clear it.
    const CharacterMemory m = afterAnswers({{0, true, quick}, {minute, false, slow}, {2 * minute, true, quick}});
    EXPECT_EQ(m.answers(), 3);
    EXPECT_EQ(m.wrongAnswers(), 1);
    EXPECT_TRUE(m.lapsedLastSitting());
    // Here the wrong answer lies two days before the right one, in an earlier sitting, so the last
    // sitting has no lapse.
    EXPECT_FALSE(afterAnswers({{0, false, quick}, {2 * day, true, quick}}).lapsedLastSitting());
    EXPECT_FALSE(CharacterMemory().seen());
}

TEST(CharacterMemory, EachReviewAfterTheFirstSittingReportsItsOutcome) {
    CharacterMemory m;
    // No outcome is reported while the first sitting lasts, even for the wrong answer a minute in.
    EXPECT_FALSE(m.answer(0, true, quick));
    EXPECT_FALSE(m.answer(minute, false, quick));  // same sitting
    const auto o = m.answer(2 * day, true, quick);
    ASSERT_TRUE(o);
    // days is exactly 2.0, so the interval is measured from the sitting's start at 0, not from the
    // wrong answer a minute later.
    EXPECT_NEAR(o->days, 2.0, 1e-9);
    EXPECT_NEAR(o->stability, 0.4872, 1e-4);  // after the first sitting's lapse
    EXPECT_TRUE(o->right);
}

// Outcomes of a child who recalls on the model's curve at a known rate, and otherwise guesses among three.
std::vector<ReviewOutcome> outcomesAtRate(double rate, int count) {
    // The fixed seed 7 gives the same outcomes on every run, so the fit's tolerance is checked
    // against a fixed sample.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<ReviewOutcome> out;
    for (int i = 0; i < count; ++i) {
        const double stability = 0.5 + 10 * u(random), days = 0.2 + 8 * u(random);
        // At rate 1 and days equal to stability this is (1 + 19/81)^-0.5 = (100/81)^-0.5 = 0.9,
        // the same 90 % point the memory model reaches after its stability.
        const double recall = std::pow(1 + 19.0 / 81 * rate * days / stability, -0.5);
        // A child who does not recall still picks right one time in three, so a recall of 0.9
        // gives a right answer with chance 0.9 + 0.1 / 3 ≈ 0.933.
        const bool right = u(random) < recall + (1 - recall) / 3;
        out.push_back({days, stability, right});
    }
    return out;
}

TEST(CharacterMemories, FitsTheForgettingRateOfTheChild) {
    for (const double rate : {0.5, 1.0, 4.0, 20.0})
        EXPECT_NEAR(std::log(CharacterMemories::fitForgettingRate(outcomesAtRate(rate, 3000))), std::log(rate), 0.25)
            << rate;
    // With only 9 outcomes the fit returns the default rate of exactly 1.
    EXPECT_EQ(CharacterMemories::fitForgettingRate(outcomesAtRate(20, 9)), 1.0);  // too few to tell
}

TEST(CharacterMemories, FromAnswersKeepsOneMemoryPerSpokenCharacterAtTheFittedRate) {
    std::vector<Stamped<QuizAnswered>> answers;
    // A child who gets every character right a minute after hearing it and wrong when a day has passed.
    int n = 0;
    for (const char* c : {"鸟", "鱼", "虫", "马", "牛", "羊", "花", "草", "树", "山", "水", "火"})
        for (int d = 0; d < 4; ++d, ++n) {
            // Each of the 12 characters is asked on days 0 to 3, with n minutes added so no two
            // answers share a time; only day 0's answer is right, and later ones choose 一.
            const TimeMs at = d * day + n * minute;
            answers.push_back({at, QuizAnswered{1, c, {c, "一", "二"}, d == 0 ? c : "一", d == 0, quick}});
        }
    const CharacterMemories memories = CharacterMemories::fromAnswers(answers);
    EXPECT_EQ(memories.all().size(), 12u);
    // Forgetting everything within a day, against the model's default curve, fits a rate above 3.
    EXPECT_GT(memories.forgettingRate(), 3.0);
    ASSERT_NE(memories.find("鸟"), nullptr);
    EXPECT_EQ(memories.find("鸟")->answers(), 4);
    // 一 is only ever chosen as a wrong answer, never asked as a target, so it gets no memory.
    EXPECT_EQ(memories.find("一"), nullptr);
}

TEST(mastery, NotSeenLearningOrKnown) {
    // fresh has the one-good stability of about 3.7 days and settled about 29.6 days, from the
    // history cases above.
    const CharacterMemory fresh = afterAnswers({{0, true, quick}});
    const CharacterMemory settled = afterAnswers({{0, true, quick}, {3 * day, true, quick}, {10 * day, true, quick}});
    EXPECT_EQ(mastery(nullptr, 0), Mastery::NotSeen);
    EXPECT_EQ(mastery(&fresh, day), Mastery::Learning);          // stability under a week
    EXPECT_EQ(mastery(&settled, 11 * day), Mastery::Known);      // stable for a month, recalled
    EXPECT_EQ(mastery(&settled, 200 * day), Mastery::Learning);  // long unseen: likely forgotten
}

// The parents' window's figures: kalvo's trend and fact grid, vorda's lessons and confusions, Pimbra's movies,
// and the first page read in one go.
#include "MemoryProgressLog.h"
#include "ParentsOverview.h"
#include "QStringPrinter.h"
#include "VirtualClock.h"

#include <gtest/gtest.h>

using namespace progress;

namespace {

constexpr TimeMs second = 1000, minute = 60 * second, day = 24 * 60 * minute;
const QDate monday(2025, 3, 3);

// A first try by default, with an empty answer text.
Stamped<AnswerChecked> check(TimeMs at, Operation op, int a, int b, bool right, int ms, int attempt = 1) {
    return {at, {op, a, b, "", right, ms, attempt}};
}

Stamped<QuizAnswered> quiz(TimeMs at, const char* target, const char* chosen) {
    // The target comes first among the choices and the chosen second; right exactly when chosen
    // equals target.
    return {at, {1, target, {target, chosen, "一"}, chosen, QString(target) == chosen, 1500}};
}

}  // namespace

TEST(arithmeticTrend, FirstTriesPerOperationAndPeriodWithTheirMedianTime) {
    const VirtualClock clock(QDateTime(monday, QTime(0, 0), Qt::OffsetFromUTC, 8 * 3600));
    const TimeMs t0 = clock.startOf(monday) + 18 * 60 * minute;
    const std::vector<Stamped<AnswerChecked>> checks = {
        check(t0, Operation::Add, 1, 2, true, 2000),
        check(t0 + minute, Operation::Add, 2, 2, false, 6000),
        check(t0 + 2 * minute, Operation::Add, 2, 2, true, 9000, 2),  // second try: not counted
        check(t0 + 3 * minute, Operation::Add, 3, 2, true, 3000),
        check(t0 + 4 * minute, Operation::Multiply, 3, 2, true, 4000),
        check(t0 + 8 * day, Operation::Add, 3, 2, true, 1000),
        check(t0 + 30 * day, Operation::Add, 3, 2, true, 1000),  // after the last day
    };
    // Seven-day periods from Monday across 14 days give two. In the first, Add has first tries of
    // 2000, 6000 and 3000 ms, two right, median 3000; Multiply gets its own row. The day-8 check
    // falls in the second period and the day-30 one is past the last day.
    const auto trend = arithmeticTrend(checks, clock, monday, monday.addDays(13), 7);
    ASSERT_EQ(trend.size(), 3u);
    EXPECT_EQ(trend[0].first, monday);
    EXPECT_EQ(trend[0].operation, Operation::Add);
    EXPECT_EQ(std::tie(trend[0].answered, trend[0].right, trend[0].medianMs), std::make_tuple(3, 2, 3000));
    EXPECT_EQ(trend[1].operation, Operation::Multiply);
    EXPECT_EQ(std::tie(trend[1].answered, trend[1].medianMs), std::make_tuple(1, 4000));
    EXPECT_EQ(trend[2].first, monday.addDays(7));
    EXPECT_EQ(std::tie(trend[2].answered, trend[2].right), std::make_tuple(1, 1));
}

TEST(factGrid, NotSeenSlowOrFluentSymmetricWhereTheOperationIs) {
    FactMemories m;
    // Two quick right checks make 7+3 Fluent.
    for (int i = 0; i < 2; ++i) addCheck(m, check(0, Operation::Add, 7, 3, true, 1000));
    addCheck(m, check(0, Operation::Add, 2, 9, false, 1000));
    addCheck(m, check(0, Operation::Add, 12, 3, false, 1000));  // outside the grid
    addCheck(m, check(0, Operation::SubtractNotAbove, 9, 4, false, 1000));
    const FactGrid add = factGrid(m, FactOperation::Add);
    // 121 levels make an 11 by 11 grid, so 12+3 has no cell.
    EXPECT_EQ(add.levels.size(), 121u);
    EXPECT_EQ(add.at(3, 7), FactLevel::Fluent);
    // Addition is symmetric, so each fact shows at both (3,7) and (7,3).
    EXPECT_EQ(add.at(7, 3), FactLevel::Fluent);
    EXPECT_EQ(add.at(9, 2), FactLevel::Slow);
    EXPECT_EQ(add.at(2, 9), FactLevel::Slow);
    EXPECT_EQ(add.at(5, 5), FactLevel::NotSeen);
    const FactGrid sub = factGrid(m, FactOperation::Subtract, 9);
    EXPECT_EQ(sub.at(9, 4), FactLevel::Slow);
    // Subtraction keeps its order: 9-4 is Slow but 4-9 is not seen.
    EXPECT_EQ(sub.at(4, 9), FactLevel::NotSeen);
    EXPECT_EQ(factGrid(m, FactOperation::Multiply).at(3, 7), FactLevel::NotSeen);
}

TEST(lessonKnowledge, KnownLearningAndNotSeenPerLesson) {
    CharacterMemories m;
    for (const TimeMs d : {0 * day, 3 * day, 10 * day}) m.add(quiz(d, "鸟", "鸟"));  // stable, recalled
    m.add(quiz(10 * day, "鱼", "鱼"));                                               // new
    m.add(quiz(10 * day, "虫", "一"));                                               // missed
    // 鸟 is counted in both lessons that list it; 马 and 山 were never asked, so lesson 1 has 1
    // known, 2 learning, 1 not seen and lesson 2 has 1 known and 1 not seen.
    const auto k = lessonKnowledge(m, {{1, {"鸟", "鱼", "虫", "马"}}, {2, {"山", "鸟"}}}, 11 * day);
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(std::tie(k[0].lesson, k[0].known, k[0].learning, k[0].notSeen), std::make_tuple(1, 1, 2, 1));
    EXPECT_EQ(std::tie(k[1].lesson, k[1].known, k[1].learning, k[1].notSeen), std::make_tuple(2, 1, 0, 1));
}

TEST(confusedPairs, EitherWayRoundMostOftenFirst) {
    const std::vector<Stamped<QuizAnswered>> answers = {
        quiz(0, "加", "家"), quiz(1, "家", "加"), quiz(2, "加", "家"), quiz(3, "鸟", "乌"),
        quiz(4, "鸟", "乌"), quiz(5, "大", "太"), quiz(6, "加", "加"),
    };
    // Pairs are unordered, so 加 for 家 and 家 for 加 add up to 3; the right answer 加 for 加 is no
    // confusion.
    const auto pairs = confusedPairs(answers);
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[0].times, 3);
    EXPECT_EQ(QStringList({pairs[0].a, pairs[0].b}), QStringList({"加", "家"}));
    EXPECT_EQ(pairs[1].times, 2);
    EXPECT_EQ(pairs[2].times, 1);
    // The second argument limits the list to the most frequent pair.
    EXPECT_EQ(confusedPairs(answers, 1).size(), 1u);
}

TEST(moviesWatched, HowOftenAndHowLongMostWatchedFirst) {
    const std::vector<Stamped<MovieWatched>> movies = {
        {0, {"a", MovieKind::Pinyin, 60'000}},
        {1, {"小星星", MovieKind::Song, 90'000}},
        {2, {"a", MovieKind::Pinyin, 30'000}},
    };
    // Grouped by item: a is watched twice for 90 000 ms in all and ranks first.
    const auto counts = moviesWatched(movies);
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[0].item, QString("a"));
    EXPECT_EQ(std::tie(counts[0].times, counts[0].ms), std::make_tuple(2, TimeMs{90'000}));
    EXPECT_EQ(counts[1].kind, MovieKind::Song);
}

TEST(readOverview, TheFirstPageFromTheLog) {
    VirtualClock clock(QDateTime(monday, QTime(18, 0), Qt::OffsetFromUTC, 8 * 3600));
    MemoryProgressLog log(clock);
    // Two months ago: a quiz and a kalvo problem, outside the weeks shown but part of what the child knows.
    clock.advanceDays(-60);
    log.record(QuizAnswered{1, "鸟", {"鸟", "鱼", "虫"}, "鱼", false, 2000});
    log.record(AnswerChecked{Operation::Multiply, 3, 4, "11", false, 5000, 1});
    clock.advanceDays(60);
    log.record(ProblemAsked{Operation::Add, 2, 3, 0, 5});
    clock.advance(5 * second);
    log.record(AnswerChecked{Operation::Add, 2, 3, "5", true, 1500, 1});
    clock.advance(10 * second);
    log.record(MovieWatched{"a", MovieKind::Pinyin, minute});

    // Four weeks ending on the clock's day: the first day is 27 days back, giving 28 practice
    // days. Events 60 days back are outside the charts but still feed the memories: the 3×4 miss
    // makes (4,3) Slow and the missed 鸟 is learning, due and one confusion.
    const Overview o = readOverview(log, 4, {{1, {"鸟", "鱼", "虫"}}});
    EXPECT_EQ(o.last, monday);
    EXPECT_EQ(o.first, monday.addDays(-27));
    ASSERT_EQ(o.practice.size(), 28u);
    // The problem and its check 5 s apart give kalvo 5 s; the movie adds its minute to Pimbra.
    EXPECT_EQ(o.practice.back().ms[static_cast<std::size_t>(Program::Kalvo)], 5 * second);
    EXPECT_EQ(o.practice.back().ms[static_cast<std::size_t>(Program::Pimbra)], minute);
    ASSERT_EQ(o.arithmetic.size(), 1u);
    // Of the four weekly periods starting 27, 20, 13 and 6 days back, only the last has checks.
    EXPECT_EQ(o.arithmetic[0].first, monday.addDays(-6));
    EXPECT_EQ(o.addition.at(3, 2), FactLevel::Slow);
    EXPECT_EQ(o.multiplication.at(4, 3), FactLevel::Slow);
    ASSERT_EQ(o.lessons.size(), 1u);
    // 鱼 and 虫 were only choices, never targets, so they are not seen.
    EXPECT_EQ(std::tie(o.lessons[0].learning, o.lessons[0].notSeen), std::make_tuple(1, 2));
    ASSERT_EQ(o.due.size(), 1u);
    EXPECT_EQ(o.due[0].character, QString("鸟"));
    ASSERT_EQ(o.confused.size(), 1u);
    EXPECT_EQ(o.confused[0].times, 1);
    ASSERT_EQ(o.movies.size(), 1u);
}

// The simulated year that the benchmarks and the parents' window's pictures are made from, here a few weeks of it.
#include "MemoryProgressLog.h"
#include "SimulatedYear.h"

#include <gtest/gtest.h>
#include <set>

using namespace progress;

TEST(builtInLessons, LessonsOfTwelveDifferentCharactersNumberedFromOne) {
    const auto lessons = builtInLessons();
    ASSERT_GE(lessons.size(), 20u);
    std::set<QString> all;
    for (std::size_t i = 0; i < lessons.size(); ++i) {
        EXPECT_EQ(lessons[i].lesson, static_cast<int>(i) + 1);
        EXPECT_EQ(lessons[i].characters.size(), 12u);
        all.insert(lessons[i].characters.begin(), lessons[i].characters.end());
    }
    EXPECT_EQ(all.size(), 12 * lessons.size());
}

TEST(simulateYear, EachPractiseDayHoldsTheThreeProgramsWithinItsMinutes) {
    const YearOptions options{QDate(2024, 9, 2), 12, 40, 7, {}};
    VirtualClock clock(QDateTime(options.firstDay, QTime(0, 0), Qt::OffsetFromUTC, 8 * 3600));
    MemoryProgressLog log(clock);
    const std::size_t events = simulateYear(log, clock, options);
    const History h = log.read(allKinds);
    EXPECT_EQ(h.size(), events);
    // About 200,000 in a year of 300 days; fewer in the first weeks, when the child answers slowly.
    EXPECT_GT(events / 12, 400u);
    EXPECT_LT(events / 12, 900u);
    EXPECT_FALSE(h.problems.empty());
    EXPECT_GT(h.checks.size(), h.problems.size());
    EXPECT_FALSE(h.quizAnswers.empty());
    EXPECT_FALSE(h.readings.empty());
    EXPECT_FALSE(h.movies.empty());
    EXPECT_EQ(h.lessonsOpened.size(), 12u);

    std::set<QDate> days;
    forEachList(h, [&](const auto& list) {
        for (const auto& e : list) days.insert(clock.dayOf(e.at));
    });
    EXPECT_EQ(days.size(), 12u);  // twelve days of practice over fourteen
    EXPECT_EQ(*days.rbegin(), options.firstDay.addDays(13));
    for (const auto& q : h.quizAnswers)
        EXPECT_TRUE(q.event.choices[0] == q.event.target || q.event.choices[1] == q.event.target ||
                    q.event.choices[2] == q.event.target);
}

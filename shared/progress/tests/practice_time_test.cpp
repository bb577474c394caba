// Practice time per day and program, from the times of the events.
#include "MemoryProgressLog.h"
#include "PracticeTime.h"
#include "VirtualClock.h"

#include <gtest/gtest.h>

using namespace progress;

namespace {

constexpr TimeMs second = 1000, minute = 60 * second;
const QDate monday(2025, 3, 3);

class PracticeTimeTest : public ::testing::Test {
protected:
    // Moves the clock to the time of day on the day and records.
    void at(QDate day, int hour, int minuteOfHour, int secondOfMinute, const Event& e) {
        // Sets an absolute time of the day through startOf, so calls may move the clock either
        // way, then records at that time.
        clock.set(clock.startOf(day) + hour * 60 * minute + minuteOfHour * minute + secondOfMinute * second);
        log.record(e);
    }
    TimeMs ms(const std::vector<PracticeDay>& days, int index, Program p) const {
        // Program values index the per-program millisecond array of a day.
        return days[static_cast<std::size_t>(index)].ms[static_cast<std::size_t>(p)];
    }

    // Midnight Monday at UTC+8, the time zone whose midnights split the days.
    VirtualClock clock{QDateTime(monday, QTime(0, 0), Qt::OffsetFromUTC, 8 * 3600)};
    MemoryProgressLog log{clock};
};

}  // namespace

TEST_F(PracticeTimeTest, GapsUpToABreakCountAndLongerOnesDoNot) {
    at(monday, 18, 0, 0, ProblemAsked{});
    at(monday, 18, 0, 8, AnswerChecked{});  // 8 s
    at(monday, 18, 3, 8, ProblemAsked{});   // 3 min: still practice
    at(monday, 18, 6, 9, AnswerChecked{});  // 3 min 1 s: a break
    at(monday, 18, 6, 15, ProblemAsked{});  // 6 s
    // Gaps of up to 3 min count and a gap of 3 min 1 s counts not at all rather than being cut: 8
    // s + 3 min + 6 s.
    const auto days = practicePerDay(log.read(allKinds), clock, monday, monday);
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].day, monday);
    EXPECT_EQ(ms(days, 0, Program::Kalvo), 8 * second + 3 * minute + 6 * second);
    EXPECT_EQ(ms(days, 0, Program::Vorda), 0);
}

TEST_F(PracticeTimeTest, EachProgramCountsItsOwnEventsAndMoviesTheirTimeUpToACap) {
    at(monday, 18, 0, 0, LessonOpened{1});
    // Vorda's time runs from the lesson at 18:00:00 to the writing at 18:01:00, one minute; the
    // kalvo problem alone has no gap of its own, so kalvo gets 0.
    at(monday, 18, 0, 5, ProblemAsked{});  // kalvo between vorda's events does not break them
    at(monday, 18, 0, 30, QuizAnswered{});
    at(monday, 18, 1, 0, WritingPractised{});
    at(monday, 18, 5, 0, MovieWatched{"a", MovieKind::Pinyin, 2 * minute});
    at(monday, 20, 0, 0, MovieWatched{"小星星", MovieKind::Song, 2 * 60 * minute});  // left looping
    const auto days = practicePerDay(log.read(allKinds), clock, monday, monday);
    EXPECT_EQ(ms(days, 0, Program::Vorda), minute);
    EXPECT_EQ(ms(days, 0, Program::Kalvo), 0);
    // Movies count their own length: the 2-minute one in full, the two-hour song only up to
    // movieCapMs.
    EXPECT_EQ(ms(days, 0, Program::Pimbra), 2 * minute + movieCapMs);
}

TEST_F(PracticeTimeTest, EveryDayOfTheSpanInTheChildsTimeZone) {
    const QDate tuesday = monday.addDays(1), thursday = monday.addDays(3);
    at(monday, 23, 59, 50, QuizAnswered{});
    at(tuesday, 0, 0, 20, QuizAnswered{});  // after midnight in Beijing: Tuesday's
    at(thursday, 7, 0, 0, QuizAnswered{});
    at(thursday, 7, 0, 40, QuizAnswered{});
    // Wednesday has no events but still gets a day, so four days come back for Monday to Thursday.
    const auto days = practicePerDay(log.read(allKinds), clock, monday, thursday);
    ASSERT_EQ(days.size(), 4u);
    EXPECT_EQ(days[3].day, thursday);
    EXPECT_EQ(ms(days, 0, Program::Vorda), 0);
    // The 30 s gap across midnight goes to Tuesday, the later event's day, so Monday gets 0;
    // Thursday's 40 s gap goes to Thursday.
    EXPECT_EQ(ms(days, 1, Program::Vorda), 30 * second);
    EXPECT_EQ(ms(days, 2, Program::Vorda), 0);
    EXPECT_EQ(ms(days, 3, Program::Vorda), 40 * second);
}

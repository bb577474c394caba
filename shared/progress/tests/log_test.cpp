// What every progress log does, the SQLite store and its in-memory double alike.
#include "MemoryProgressLog.h"
#include "QStringPrinter.h"
#include "SqliteProgressLog.h"
#include "VirtualClock.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <memory>

using namespace progress;

namespace {

// 18:00 at UTC+8; the tests measure event times from this start.
const QDateTime start(QDate(2025, 3, 3), QTime(18, 0), Qt::OffsetFromUTC, 8 * 3600);

// The path is ignored and nothing outlives the object, so persists is false and the reopen step is
// skipped.
struct MemoryBackend {
    static std::unique_ptr<ProgressLog> open(const QString&, const Clock& clock) {
        return std::make_unique<MemoryProgressLog>(clock);
    }
    static constexpr bool persists = false;
};

// Writes to the file at path, so a log reopened there sees earlier events and the recording
// switch.
struct SqliteBackend {
    static std::unique_ptr<ProgressLog> open(const QString& path, const Clock& clock) {
        return std::make_unique<SqliteProgressLog>(path, clock);
    }
    static constexpr bool persists = true;
};

template <typename Backend>
class LogTest : public ::testing::Test {
protected:
    // The store lies in a subfolder that does not exist yet, so opening must create it; each call
    // returns a new log on the same path and clock.
    std::unique_ptr<ProgressLog> open() { return Backend::open(dir.filePath("quenby-suite/progress.db"), clock); }

    // Fresh for each test and removed with the fixture, so no test sees another's store.
    QTemporaryDir dir;
    VirtualClock clock{start};
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
// Each typed test runs once per backend in Backends.
TYPED_TEST_SUITE(LogTest, Backends);

// One event of every kind, with every field set to something other than its default.
std::vector<Event> oneOfEach() {
    // Eight events, one per History list checked below; the count test expects exactly 8.
    return {
        ProblemAsked{Operation::SubtractNotAbove, 9, 4, 0, 10},
        AnswerChecked{Operation::Multiply, 7, 8, "54", false, 4321, 2},
        LessonOpened{13},
        ReadAloud{13, Reading::Row, "小鸟在树上，"},
        QuizAnswered{13, "加", {"家", "加", "鸟"}, "家", false, 2750},
        BadgeEarned{13, 2},
        WritingPractised{"鸟", "描红", 5, 1},
        MovieWatched{"ü", MovieKind::Pinyin, 95'000},
    };
}

}  // namespace

TYPED_TEST(LogTest, EveryKindOfEventComesBackAsRecordedStampedWithTheClock) {
    auto log = this->open();
    for (const Event& e : oneOfEach()) {
        // Advancing before each record stamps the nth event at t0 + n * 1500, so the eighth, the
        // movie, is at t0 + 12 000.
        this->clock.advance(1500);
        log->record(e);
    }
    const History h = log->read(allKinds);
    ASSERT_EQ(h.size(), 8u);
    const TimeMs t0 = start.toMSecsSinceEpoch();

    ASSERT_EQ(h.problems.size(), 1u);
    EXPECT_EQ(h.problems[0].at, t0 + 1500);
    const auto& p = h.problems[0].event;
    EXPECT_EQ(p.operation, Operation::SubtractNotAbove);
    EXPECT_EQ(std::tie(p.first, p.second, p.low, p.high), std::make_tuple(9, 4, 0, 10));

    ASSERT_EQ(h.checks.size(), 1u);
    EXPECT_EQ(h.checks[0].at, t0 + 3000);
    const auto& c = h.checks[0].event;
    EXPECT_EQ(c.operation, Operation::Multiply);
    EXPECT_EQ(std::tie(c.first, c.second, c.answer, c.right, c.ms, c.attempt),
              std::make_tuple(7, 8, QString("54"), false, 4321, 2));

    ASSERT_EQ(h.lessonsOpened.size(), 1u);
    EXPECT_EQ(h.lessonsOpened[0].event.lesson, 13);

    ASSERT_EQ(h.readings.size(), 1u);
    EXPECT_EQ(h.readings[0].event.what, Reading::Row);
    EXPECT_EQ(h.readings[0].event.text, QString("小鸟在树上，"));

    ASSERT_EQ(h.quizAnswers.size(), 1u);
    const auto& q = h.quizAnswers[0].event;
    EXPECT_EQ(q.lesson, 13);
    EXPECT_EQ(q.target, QString("加"));
    EXPECT_EQ(q.choices, (std::array<QString, 3>{"家", "加", "鸟"}));
    EXPECT_EQ(q.chosen, QString("家"));
    EXPECT_FALSE(q.right);
    EXPECT_EQ(q.ms, 2750);

    ASSERT_EQ(h.badges.size(), 1u);
    EXPECT_EQ(std::tie(h.badges[0].event.lesson, h.badges[0].event.badge), std::make_tuple(13, 2));

    ASSERT_EQ(h.writing.size(), 1u);
    const auto& w = h.writing[0].event;
    EXPECT_EQ(std::tie(w.character, w.mode, w.strokes, w.misses),
              std::make_tuple(QString("鸟"), QString("描红"), 5, 1));

    ASSERT_EQ(h.movies.size(), 1u);
    EXPECT_EQ(h.movies[0].at, t0 + 8 * 1500);
    EXPECT_EQ(h.movies[0].event.item, QString("ü"));
    EXPECT_EQ(h.movies[0].event.kind, MovieKind::Pinyin);
    EXPECT_EQ(h.movies[0].event.ms, 95'000);
}

TYPED_TEST(LogTest, ReadsTheKindsAskedForWithinTheSpanInTimeOrder) {
    auto log = this->open();
    const TimeMs t0 = this->clock.now();
    // Per second one problem and one lesson share a time; problem i has first operand i and is
    // stamped t0 + i * 1000.
    for (int i = 0; i < 5; ++i) {
        log->record(ProblemAsked{Operation::Add, i, i, 0, 5});
        log->record(LessonOpened{i});
        this->clock.advance(1000);
    }
    // The span includes its start and excludes its end, so the problems at t0+1000 and t0+2000
    // come back but not the one at t0+3000; lessons were not asked for.
    const History h = log->read(Kind::Problems, {t0 + 1000, t0 + 3000});
    ASSERT_EQ(h.problems.size(), 2u);
    EXPECT_EQ(h.problems[0].event.first, 1);  // from included
    EXPECT_EQ(h.problems[1].event.first, 2);  // to excluded
    EXPECT_TRUE(h.lessonsOpened.empty());

    const History both = log->read(Kind::Problems | Kind::LessonsOpened);
    ASSERT_EQ(both.lessonsOpened.size(), 5u);
    for (std::size_t i = 1; i < both.lessonsOpened.size(); ++i)
        EXPECT_LT(both.lessonsOpened[i - 1].at, both.lessonsOpened[i].at);
}

TYPED_TEST(LogTest, SwitchedOffItSavesNothingUntilSwitchedOnAgainAndTheSwitchLasts) {
    auto log = this->open();
    EXPECT_TRUE(log->recording());
    log->record(LessonOpened{1});
    log->setRecording(false);
    EXPECT_FALSE(log->recording());
    log->record(LessonOpened{2});
    // Only a persisting store must remember the switch across reopening; the reopened log is still
    // off and drops lesson 3.
    if constexpr (TypeParam::persists) {
        log.reset();
        log = this->open();
        EXPECT_FALSE(log->recording());
        log->record(LessonOpened{3});
    }
    log->setRecording(true);
    log->record(LessonOpened{4});
    const History h = log->read(allKinds);
    // Lessons 2 and 3 were recorded while off, so only 1 and 4 remain.
    ASSERT_EQ(h.lessonsOpened.size(), 2u);
    EXPECT_EQ(h.lessonsOpened[0].event.lesson, 1);
    EXPECT_EQ(h.lessonsOpened[1].event.lesson, 4);
}

TYPED_TEST(LogTest, EraseAllRemovesEveryEventAndKeepsTheSwitch) {
    auto log = this->open();
    for (const Event& e : oneOfEach()) log->record(e);
    log->setRecording(false);
    // Erasing leaves the switch off; recording resumes only after it is switched on.
    log->eraseAll();
    EXPECT_EQ(log->read(allKinds).size(), 0u);
    EXPECT_FALSE(log->recording());
    log->setRecording(true);
    log->record(LessonOpened{7});
    EXPECT_EQ(log->read(allKinds).size(), 1u);
}

TYPED_TEST(LogTest, AHealthyStoreHasNothingToTell) {
    auto log = this->open();
    log->record(LessonOpened{1});
    log->read(allKinds);
    // takeNotice converts to false when there is nothing to tell.
    EXPECT_FALSE(log->takeNotice());
}

TEST(MemoryProgressLog, ABreakDownStopsRecordingAndIsToldOnce) {
    VirtualClock clock(start);
    MemoryProgressLog log(clock);
    log.record(LessonOpened{1});
    // breakDown stands for a failing store with this message: it stops recording, so lesson 2 is
    // lost, and the first takeNotice returns the message and clears it.
    log.breakDown("磁盘已满");
    log.record(LessonOpened{2});
    EXPECT_EQ(log.takeNotice(), QString("磁盘已满"));
    EXPECT_FALSE(log.takeNotice());
    EXPECT_EQ(log.read(allKinds).lessonsOpened.size(), 1u);
}

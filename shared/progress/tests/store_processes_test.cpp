// Several programs on one store at once, and a program killed while it records.
#include "SqliteProgressLog.h"
#include "StoreFiles.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <QProcess>
#include <QTemporaryDir>
#include <set>

using namespace progress;
using namespace progress::testing;

namespace {

// Reads the store with a new log and collects the `first` number of each problem, which is the
// number the child gives each event. Expecting no notice means the store a killed program left
// behind opens normally.
std::set<int> storedProblems(const QString& path) {
    SystemClock clock;
    SqliteProgressLog log(path, clock);
    std::set<int> numbers;
    for (const auto& p : log.read(Kind::Problems).problems) numbers.insert(p.event.first);
    EXPECT_FALSE(log.takeNotice());
    return numbers;
}

}  // namespace

TEST(StoreProcesses, ThreeProgramsRecordAndReadAtOnceWithoutLosingAnything) {
    QTemporaryDir dir;
    const QString path = dir.filePath("progress.db");
    constexpr int perChild = 150;
    std::vector<std::unique_ptr<QProcess>> children;
    // Two child processes each record 150 problems a millisecond apart and read back every tenth,
    // while this process records 150 lesson openings and reads every fifth. All three use the same
    // file at the same time.
    for (int c = 0; c < 2; ++c) {
        children.push_back(std::make_unique<QProcess>());
        children.back()->start(PROGRESS_STORE_CHILD, {path, QString::number(perChild), "1"});
    }
    SystemClock clock;
    SqliteProgressLog log(path, clock);
    for (int i = 0; i < perChild; ++i) {
        log.record(LessonOpened{i});
        if (i % 5 == 0) log.read(allKinds);
    }
    for (auto& child : children) {
        // Each child gets up to sixty seconds; exit code 0 means its log raised no notice.
        ASSERT_TRUE(child->waitForFinished(60'000));
        EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child->exitCode(), 0) << child->readAllStandardError().constData();
    }
    const History h = log.read(allKinds);
    // 150 lessons and 300 problems: no record from any of the three programs was lost.
    EXPECT_EQ(h.lessonsOpened.size(), static_cast<std::size_t>(perChild));
    EXPECT_EQ(h.problems.size(), static_cast<std::size_t>(2 * perChild));
    EXPECT_FALSE(log.takeNotice());
}

// The child records an event every 60 ms and is killed at a different moment each round; every event whose
// record() had returned before the last one is in the store, and the store is sound.
TEST(StoreProcesses, AProgramKilledWhileItRecordsLosesAtMostItsLastEvent) {
    for (const int killAfter : {1, 7, 23}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.db");
        QProcess child;
        // 1000 events 60 ms apart take a minute, far longer than the test waits, so each kill
        // lands while the child is still recording.
        child.start(PROGRESS_STORE_CHILD, {path, "1000", "60"});
        ASSERT_TRUE(child.waitForStarted());
        int printed = -1;
        // The child prints a number only after record() has returned, so reading until at least
        // killAfter is printed means that many events were recorded.
        while (printed < killAfter && child.waitForReadyRead(10'000))
            while (child.canReadLine()) printed = child.readLine().trimmed().toInt();
        ASSERT_GE(printed, killAfter);
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        child.waitForFinished();
        while (child.canReadLine()) printed = child.readLine().trimmed().toInt();

        EXPECT_EQ(query(path, "PRAGMA quick_check"), QString("ok"));
        const std::set<int> stored = storedProblems(path);
        // Every event before the last printed one must be stored. For example, if printed is 7,
        // events 0 to 6 must be present, and 7 may be lost.
        for (int i = 0; i < printed; ++i) EXPECT_TRUE(stored.count(i)) << "event " << i << " of " << printed;
    }
}

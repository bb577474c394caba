// The SQLite store as a file: where it lies, what it is made of, and what stays in it.
#include "QStringPrinter.h"
#include "SqliteProgressLog.h"
#include "StoreFiles.h"
#include "VirtualClock.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace progress;
using namespace progress::testing;

namespace {

// A fixed offset of eight hours makes the virtual day the same on every machine, whatever its time
// zone.
const QDateTime start(QDate(2025, 3, 3), QTime(18, 0), Qt::OffsetFromUTC, 8 * 3600);

class StoreTest : public ::testing::Test {
protected:
    // The two folders above the file do not exist yet, so the first log has to create them.
    QString path() const { return dir.filePath("data/quenby-suite/progress.db"); }

    QTemporaryDir dir;
    VirtualClock clock{start};
};

}  // namespace

// An absolute data directory is used as given. An empty or relative one falls back to .local/share
// under home, and with no home either, the path is empty.
TEST(storePath, FollowsTheBaseDirectoryRules) {
    struct Case {
        const char *xdg, *home, *expected;
    };
    const Case cases[] = {
        {"/x/data", "/home/li", "/x/data/quenby-suite/progress.db"},
        {"", "/home/li", "/home/li/.local/share/quenby-suite/progress.db"},
        {"relative/data", "/home/li", "/home/li/.local/share/quenby-suite/progress.db"},
        {"", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(storePath(c.xdg, c.home), QString(c.expected)) << c.xdg << " " << c.home;
}

TEST_F(StoreTest, ANewStoreIsMadeWithItsFolderInWriteAheadModeMarkedAndVersioned) {
    SqliteProgressLog log(path(), clock);
    log.record(LessonOpened{1});
    // Flushing first makes the row visible to the separate connection that query opens.
    log.flush();
    EXPECT_EQ(query(path(), "PRAGMA journal_mode"), QString("wal"));
    // The application_id is what tells this store apart from another program's SQLite file.
    EXPECT_EQ(query(path(), "PRAGMA application_id"), QString::number(0x51425931));
    EXPECT_EQ(query(path(), "PRAGMA user_version"), QString("1"));
    EXPECT_EQ(query(path(), "SELECT count(*) FROM lesson_opened"), QString("1"));
}

TEST_F(StoreTest, WhatWasRecordedIsThereForTheNextRunEvenWithoutARead) {
    {
        SqliteProgressLog log(path(), clock);
        // The 500 problems are only recorded, with no flush and no read.
        for (int i = 0; i < 500; ++i) log.record(ProblemAsked{Operation::Add, i % 6, 5, 0, 5});
    }  // closing stores everything queued
    SqliteProgressLog again(path(), clock);
    EXPECT_EQ(again.read(Kind::Problems).problems.size(), 500u);
}

TEST_F(StoreTest, AnEmptyDatabaseFileBecomesAStore) {
    // Creating and dropping a table leaves a valid database file with an empty schema.
    execute(path(), "CREATE TABLE t (x); DROP TABLE t");  // a database with nothing in it, as a tool leaves it
    ASSERT_TRUE(QFileInfo::exists(path()));
    SqliteProgressLog log(path(), clock);
    log.record(LessonOpened{2});
    EXPECT_EQ(log.read(allKinds).lessonsOpened.size(), 1u);
    EXPECT_FALSE(log.takeNotice());
    // No file named progress-… appears beside it, so the empty database was taken over rather than
    // kept aside.
    for (const QString& name : files(QFileInfo(path()).absolutePath())) EXPECT_FALSE(name.startsWith("progress-"));
}

TEST_F(StoreTest, TwoLogsOnOneStoreSeeEachOthersEventsInTimeOrder) {
    SqliteProgressLog kalvo(path(), clock), vorda(path(), clock);
    for (int i = 0; i < 20; ++i) {
        // Each event lies one virtual second after the last, and the events alternate between the
        // two logs, so time order is unambiguous.
        clock.advance(1000);
        (i % 2 ? static_cast<ProgressLog&>(kalvo) : vorda).record(LessonOpened{i});
    }
    // Only kalvo's queue is flushed; vorda's read must still return its own ten as well, merged
    // with kalvo's into lessons 0 to 19 in order.
    kalvo.flush();
    const History h = vorda.read(Kind::LessonsOpened);
    ASSERT_EQ(h.lessonsOpened.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(h.lessonsOpened[static_cast<std::size_t>(i)].event.lesson, i);
}

TEST_F(StoreTest, ErasedEventsLeaveNoTraceInTheFiles) {
    const QByteArray secret = "蜻蜓点水";
    {
        SqliteProgressLog log(path(), clock);
        for (int i = 0; i < 200; ++i) log.record(ReadAloud{1, Reading::Row, QString::fromUtf8(secret)});
        log.flush();
        // Before erasing, the text is in the write-ahead file or the database, whichever currently
        // holds the rows.
        EXPECT_TRUE(contents(path() + "-wal").contains(secret) || contents(path()).contains(secret));
        log.eraseAll();
        log.flush();
        // After eraseAll and a flush, the bytes themselves are gone from both files, not just the
        // rows.
        EXPECT_FALSE(contents(path()).contains(secret));
        EXPECT_FALSE(contents(path() + "-wal").contains(secret));
    }
    // Closing the log must not bring the bytes back into the database file.
    EXPECT_FALSE(contents(path()).contains(secret));
}

TEST_F(StoreTest, AReadSeesTheSwitchAnotherProgramTurned) {
    SqliteProgressLog program(path(), clock), parents(path(), clock);
    parents.setRecording(false);
    parents.flush();
    program.record(LessonOpened{1});
    // The switch turned off through parents is read from the store, so program drops lesson 1 and
    // reports recording as off.
    EXPECT_FALSE(program.recording());
    EXPECT_EQ(program.read(allKinds).size(), 0u);
}

// A store that cannot be used as it is: damaged, foreign, newer, or in a place where nothing can be written.
#include "Notices.h"
#include "QStringPrinter.h"
#include "SqliteProgressLog.h"
#include "StoreFiles.h"
#include "StoreOpening.h"
#include "VirtualClock.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>

using namespace progress;
using namespace progress::testing;

namespace {

const QDateTime start(QDate(2025, 3, 3), QTime(18, 0), Qt::OffsetFromUTC, 8 * 3600);

// Each test gets its own temporary directory with the store one folder below it, so a test can put
// a plain file where that folder should be, or take away the folder's write permission.
class StoreFaultTest : public ::testing::Test {
protected:
    QString folder() const { return dir.filePath("quenby-suite"); }
    QString path() const { return folder() + "/progress.db"; }

    // A store with one lesson opened, closed again.
    void makeStore() {
        // The log goes out of scope at the end of this method, which closes it and stores the
        // queued event, so the next log opens a store that already holds lesson 5.
        SqliteProgressLog log(path(), clock);
        log.record(LessonOpened{5});
    }

    QTemporaryDir dir;
    VirtualClock clock{start};
};

// The store opens fresh after the file at its place was kept aside under kept: the notice names that file, which
// holds the original bytes, and the fresh store records.
void expectKeptAside(const QString& folder, const QString& path, const QByteArray& original, const char* kept,
                     Trouble trouble, const Clock& clock) {
    // Opening is where the unusable file is found and moved aside. The log then records into a
    // fresh store, so reading back only lesson 9 shows that nothing of the old file was taken
    // over.
    SqliteProgressLog log(path, clock);
    log.record(LessonOpened{9});
    const History h = log.read(allKinds);
    ASSERT_EQ(h.lessonsOpened.size(), 1u);
    EXPECT_EQ(h.lessonsOpened[0].event.lesson, 9);
    EXPECT_EQ(log.takeNotice(), noticeText(trouble, kept));
    // The notice is handed out once; a second takeNotice returns nothing.
    EXPECT_FALSE(log.takeNotice());
    // The kept file must match, byte for byte, what lay at the store's place, so moving it aside
    // did not change it.
    EXPECT_EQ(contents(folder + "/" + kept), original);
}

}  // namespace

TEST_F(StoreFaultTest, ADamagedStoreIsKeptAsideWithTheDayAndAFreshOneStarts) {
    // The 26-byte phrase repeated 200 times gives 5,200 bytes with no database header at the
    // front.
    const QByteArray junk = QByteArray("this was never a database ").repeated(200);
    write(path(), junk);
    expectKeptAside(folder(), path(), junk, "progress-damaged-2025-03-03.db", Trouble::KeptAsideDamaged, clock);
}

TEST_F(StoreFaultTest, AStoreCutShortIsDamaged) {
    {
        SqliteProgressLog log(path(), clock);
        // 3000 readings of a 32-character text come to about 288,000 bytes of UTF-8 text, enough
        // for the size check below.
        for (int i = 0; i < 3000; ++i)
            log.record(ReadAloud{1, Reading::Lesson, QString("小小的船弯弯的月").repeated(4)});
    }
    const QByteArray whole = contents(path());
    ASSERT_GT(whole.size(), 100'000);
    // Cutting keeps the first half, so the header at the front survives and the damage lies in the
    // pages that are gone.
    const QByteArray cut = whole.left(whole.size() / 2);
    write(path(), cut);
    expectKeptAside(folder(), path(), cut, "progress-damaged-2025-03-03.db", Trouble::KeptAsideDamaged, clock);
}

TEST_F(StoreFaultTest, AnotherProgramsDatabaseIsKeptAsideAsForeign) {
    // A sound SQLite database with its own table and none of the marks a new store gets: another
    // program's file, to be kept aside unchanged.
    execute(path(), "CREATE TABLE kewen (ID INTEGER, name TEXT); INSERT INTO kewen VALUES (1, '小鸟')");
    const QByteArray original = contents(path());
    expectKeptAside(folder(), path(), original, "progress-foreign-2025-03-03.db", Trouble::KeptAsideForeign, clock);
}

TEST_F(StoreFaultTest, AStoreOfANewerVersionIsKeptAsideForThatVersion) {
    makeStore();
    // A new store gets user_version 1, so raising it to 2 makes this store newer than this code
    // reads.
    execute(path(), "PRAGMA user_version = 2");
    const QByteArray original = contents(path());
    expectKeptAside(folder(), path(), original, "progress-newer-2025-03-03.db", Trouble::KeptAsideNewer, clock);
}

TEST_F(StoreFaultTest, ASecondDamagedStoreOnTheSameDayGetsANameOfItsOwn) {
    // The log opened on this content keeps it aside under the day's name. The second content, on
    // the same unchanged virtual day, must not overwrite that file, so it gets a name with a -2
    // suffix.
    write(path(), "first");
    { SqliteProgressLog log(path(), clock); }
    write(path(), "second");
    expectKeptAside(folder(), path(), "second", "progress-damaged-2025-03-03-2.db", Trouble::KeptAsideDamaged, clock);
    // The first kept file still holds its own bytes.
    EXPECT_EQ(contents(folder() + "/progress-damaged-2025-03-03.db"), QByteArray("first"));
}

TEST_F(StoreFaultTest, NoFolderToWriteInStopsRecordingWithOneNotice) {
    // A plain file where the store's folder should be means the folder cannot be made, so no store
    // can be opened.
    write(dir.filePath("quenby-suite"), "a file where the folder should be");
    SqliteProgressLog log(path(), clock);
    for (int i = 0; i < 10; ++i) log.record(LessonOpened{i});
    // None of the ten records can be read back, and together they raise just one notice, which
    // names the folder.
    EXPECT_EQ(log.read(allKinds).size(), 0u);
    EXPECT_EQ(log.takeNotice(), noticeText(Trouble::NotWritable, folder()));
    // Once the notice has been taken, further records and a flush raise no new one: the failure is
    // reported once, not once per event.
    log.record(LessonOpened{11});
    log.flush();
    EXPECT_FALSE(log.takeNotice());
    EXPECT_EQ(contents(dir.filePath("quenby-suite")), QByteArray("a file where the folder should be"));
}

TEST_F(StoreFaultTest, AReadOnlyFolderStopsRecordingWithOneNoticeAndKeepsTheStore) {
    // Root ignores the folder's permission bits, so the writes would succeed and the test would
    // check nothing.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    makeStore();
    // With read and execute but no write, the existing store can be read, but no new file can be
    // made in the folder.
    ASSERT_TRUE(QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner));
    {
        SqliteProgressLog log(path(), clock);
        for (int i = 0; i < 10; ++i) log.record(LessonOpened{i});
        log.flush();
        EXPECT_EQ(log.takeNotice(), noticeText(Trouble::NotWritable, folder()));
        EXPECT_FALSE(log.takeNotice());
    }
    // Write permission comes back so the last log can open the store and the temporary directory
    // can be removed.
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SqliteProgressLog log(path(), clock);
    // Only lesson 5 from makeStore is there: the ten records were refused, and the store itself
    // was kept.
    EXPECT_EQ(log.read(allKinds).lessonsOpened.size(), 1u);
}

// Writes the system refuses, here for a limit on the size of the files this process may write (a full disk fails
// the same writes, with its own notice).
TEST_F(StoreFaultTest, AFailingWriteStopsRecordingWithOneNoticeAndKeepsWhatWasStored) {
    makeStore();
    // The old limit is saved so it can be put back after the writes fail; otherwise the rest of
    // this process would inherit the limit.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // With SIGXFSZ ignored, a write past the size limit fails with an error instead of killing the
    // test process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    {
        SqliteProgressLog log(path(), clock);
        log.record(LessonOpened{6});
        log.flush();
        rlimit limited = before;
        // The limit is the current size of the database and its write-ahead file plus 64 KiB.
        // Lesson 6 is already stored, and the 400 readings of 200 characters, about 600 bytes each
        // or 240,000 bytes in all, run far past the 65,536 bytes left.
        limited.rlim_cur =
            static_cast<rlim_t>(QFileInfo(path()).size() + QFileInfo(path() + "-wal").size() + 64 * 1024);
        setrlimit(RLIMIT_FSIZE, &limited);
        for (int i = 0; i < 400; ++i) log.record(ReadAloud{1, Reading::Lesson, QString("床前明月光").repeated(40)});
        log.flush();
        setrlimit(RLIMIT_FSIZE, &before);
        EXPECT_EQ(log.takeNotice(), noticeText(Trouble::WriteFailed));
        // The limit is already lifted, yet lesson 7 raises no second notice and, as the reopened
        // store shows, is not stored: recording stays stopped.
        log.record(LessonOpened{7});
        log.flush();
        EXPECT_FALSE(log.takeNotice());
    }
    std::signal(SIGXFSZ, oldHandler);
    SqliteProgressLog log(path(), clock);
    const History h = log.read(allKinds);
    // Lessons 5 and 6 are there: everything stored before the failure survived.
    ASSERT_EQ(h.lessonsOpened.size(), 2u);
    EXPECT_EQ(h.lessonsOpened[1].event.lesson, 6);
    EXPECT_FALSE(log.takeNotice());
}

// The same SQLite code can mean different troubles depending on errno. A write I/O error with
// ENOSPC or EDQUOT counts as a full disk; without either, it counts as a failed write.
TEST(troubleOf, WhatTheUserIsToldForAFailedCall) {
    struct Case {
        int rc, systemErrno;
        Trouble trouble;
    };
    const Case cases[] = {
        {SQLITE_FULL, 0, Trouble::DiskFull},
        {SQLITE_IOERR_WRITE, ENOSPC, Trouble::DiskFull},
        {SQLITE_IOERR_WRITE, EDQUOT, Trouble::DiskFull},
        {SQLITE_IOERR_WRITE, 0, Trouble::WriteFailed},
        {SQLITE_IOERR_FSYNC, EIO, Trouble::WriteFailed},
        {SQLITE_READONLY, 0, Trouble::NotWritable},
        {SQLITE_CANTOPEN, EACCES, Trouble::NotWritable},
        {SQLITE_PERM, 0, Trouble::NotWritable},
        {SQLITE_CORRUPT, 0, Trouble::DamagedInUse},
        {SQLITE_NOTADB, 0, Trouble::DamagedInUse},
    };
    for (const Case& c : cases) EXPECT_EQ(troubleOf(c.rc, c.systemErrno), c.trouble) << c.rc << " " << c.systemErrno;
}

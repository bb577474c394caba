/*
 * Tests the backups kept before each save and the restoring of one. It covers how many backups are
 * kept and under which names, copying where links are not used, unfinished backups, and restores
 * that succeed or stop at any step. BackupsTest stands for a database folder that is saved again
 * and again. Its version writes the database, voice file and pictures with the version number in
 * their bytes, so every check can tell which save a file comes from.
 */
#include "Backups.h"
#include "BookFixtures.h"
#include "FolderLock.h"
#include "SaveMessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

using namespace editor;
using namespace editor::testing;

namespace {



// The link count of a file, 0 when stat fails. A count of 1 means no other name shares the file.
nlink_t links(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_nlink : 0;
}

// A database folder whose files are saved again and again: each "save" sets the files to a version and dates
// the database a minute after the one before.
struct BackupsTest : ::testing::Test {
    QTemporaryDir dir;
    DatabaseFiles files{dir.filePath(u"vorda/zimbrel.dat"_qs)};
    const QDateTime first = QDateTime(QDate(2024, 3, 1), QTime(9, 0));

    void version(int n, const QStringList& pictures) {
        putFile(files.database(), "database " + QByteArray::number(n));
        putFile(files.voice(), "voice " + QByteArray::number(n));
        // The picture folder is emptied first so that a version has exactly the pictures it lists.
        QDir(files.pictureFolder()).removeRecursively();
        for (const QString& num : pictures) putFile(files.picture(num), "picture " + num.toUtf8() + " " + QByteArray::number(n));
        // The database's modification time is set to n minutes after first. The tests below expect
        // each backup to be named and dated by this time.
        const time_t at = first.addSecs(60 * n).toSecsSinceEpoch();
        const utimbuf times{at, at};
        ::utime(QFile::encodeName(files.database()).constData(), &times);
    }
    // A save: the present files kept, then the next version in place.
    void save(int n, const QStringList& pictures, Links how = Links::Try) {
        // keep runs before the next version is written, so the backup holds the files that the
        // save replaces. prune then trims the backups.
        const backups::Kept kept = backups::keep(files, how);
        ASSERT_EQ(kept.error, 0);
        version(n, pictures);
        backups::prune(files);
    }
};

}  // namespace

TEST_F(BackupsTest, TheLastFiveSavesAreKeptDatedByWhenTheyWereSaved) {
    // With no database there yet, keep makes no backup and gives an empty folder.
    EXPECT_EQ(backups::keep(files, Links::Try).folder, QString()) << "nothing there yet, nothing to keep";
    version(1, {u"1"_qs});
    for (int n = 2; n <= 8; ++n) save(n, {u"1"_qs});
    const QVector<Backup> kept = backups::list(files);
    ASSERT_EQ(kept.size(), backups::kept);
    for (int i = 0; i < kept.size(); ++i) {
        // Eight versions means seven saves, keeping versions 1 to 7. The newest backup, i = 0,
        // holds version 7 and the fifth, i = 4, holds version 3. Versions 1 and 2 were pruned.
        const int n = 7 - i;  // newest first: the version each save replaced
        EXPECT_EQ(kept[i].saved, first.addSecs(60 * n)) << i;
        EXPECT_EQ(QFileInfo(kept[i].folder).fileName(), first.addSecs(60 * n).toString(u"yyyyMMdd-HHmmss"_qs));
        EXPECT_EQ(bytesOf(kept[i].folder + u"/zimbrel.dat"_qs), "database " + QByteArray::number(n));
        EXPECT_EQ(bytesOf(kept[i].folder + u"/voice/voice.voc"_qs), "voice " + QByteArray::number(n));
        EXPECT_EQ(bytesOf(kept[i].folder + u"/tu/1.tu"_qs), "picture 1 " + QByteArray::number(n));
    }
}

TEST_F(BackupsTest, CopiesWhereTheFileSystemHasNoLinks) {
    version(1, {u"1"_qs});
    save(2, {u"1"_qs}, Links::Never);
    // With Links::Try the backup may be a hard link to the voice file in place. version(3) then
    // replaces that file through putFile, which leaves the backup alone with the bytes of version
    // 2.
    save(3, {u"1"_qs}, Links::Try);
    const QVector<Backup> kept = backups::list(files);
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(bytesOf(kept[1].folder + u"/voice/voice.voc"_qs), "voice 1");
    EXPECT_EQ(links(kept[1].folder + u"/voice/voice.voc"_qs), 1u) << "a copy of its own";
    // Linked, the backup is the same file as the one in place, which a save replaces rather than writes.
    EXPECT_EQ(links(kept[0].folder + u"/voice/voice.voc"_qs), 1u) << "the file in place was replaced since";
    EXPECT_EQ(bytesOf(kept[0].folder + u"/voice/voice.voc"_qs), "voice 2");
}

TEST_F(BackupsTest, AnUnfinishedBackupIsNeitherListedNorInTheWayAndTheOlderOnesStay) {
    version(1, {});
    save(2, {});
    // A backup cut off (a crash) leaves a folder without its name; other things in the folder are no backups.
    putFile(files.backupFolder() + u"/20240301-090000.part/zimbrel.dat"_qs, "half");
    putFile(files.backupFolder() + u"/20240301-090100-2/voice/voice.voc"_qs, "no database");
    putFile(files.backupFolder() + u"/notes.txt"_qs, "");
    // Only the backup of version 1 counts. The .part folder, the folder whose name has a suffix,
    // and the text file are all passed over.
    EXPECT_EQ(backups::list(files).size(), 1);

    // A keep that fails (a file stands where it would build the backup) leaves no backup and the older one.
    putFile(files.backupFolder() + u"/20240301-090200.part"_qs, "");
    const backups::Kept failed = backups::keep(files, Links::Try);
    EXPECT_NE(failed.error, 0);
    EXPECT_EQ(failed.folder, QString());
    ASSERT_EQ(backups::list(files).size(), 1);
    EXPECT_EQ(bytesOf(backups::list(files).front().folder + u"/zimbrel.dat"_qs), "database 1");

    QFile::remove(files.backupFolder() + u"/20240301-090200.part"_qs);
    save(3, {});
    const QVector<Backup> kept = backups::list(files);
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(bytesOf(kept[0].folder + u"/zimbrel.dat"_qs), "database 2");
    EXPECT_EQ(bytesOf(kept[1].folder + u"/zimbrel.dat"_qs), "database 1");
    // The save after the failed keep also clears away the .part folder planted earlier.
    EXPECT_FALSE(QFile::exists(files.backupFolder() + u"/20240301-090000.part"_qs));
}

TEST_F(BackupsTest, RestoringPutsBackExactlyWhatWasThereAndKeepsTheCurrentFilesFirst) {
    version(1, {u"1"_qs, u"2"_qs});
    save(2, {u"1"_qs, u"3"_qs});
    const Backup older = backups::list(files).front();
    const FolderLock lock(files);
    // restoreBackup is given a FolderLock held on the same files.
    ASSERT_TRUE(restoreBackup(files, older, lock).saved);
    EXPECT_EQ(bytesOf(files.database()), "database 1");
    EXPECT_EQ(bytesOf(files.voice()), "voice 1");
    EXPECT_EQ(bytesOf(files.picture(u"1"_qs)), "picture 1 1");
    EXPECT_EQ(bytesOf(files.picture(u"2"_qs)), "picture 2 1");
    EXPECT_FALSE(QFile::exists(files.picture(u"3"_qs))) << "a picture the backup did not have goes";

    const QVector<Backup> kept = backups::list(files);
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(bytesOf(kept[0].folder + u"/zimbrel.dat"_qs), "database 2") << "what was there is kept first";
    EXPECT_EQ(bytesOf(kept[0].folder + u"/tu/3.tu"_qs), "picture 3 2");
    EXPECT_EQ(bytesOf(kept[1].folder + u"/zimbrel.dat"_qs), "database 1") << "the backup itself stays";
}

TEST_F(BackupsTest, ARestoreThatFailsChangesNothing) {
    version(1, {u"1"_qs});
    save(2, {u"1"_qs, u"3"_qs});
    const Backup older = backups::list(files).front();
    const FolderLock lock(files);
    int steps = 0;
    // A first run, with every step going ahead, counts the steps. The loop then fails each step in
    // turn with a full disk.
    ASSERT_TRUE(restoreBackup(files, older, lock, [&](SaveStep) {
                    ++steps;
                    return StepVerdict::Go;
                }).saved);
    for (int failing = 0; failing < steps; ++failing) {
        // version(2) puts the files back before each attempt, since the counting run restored
        // version 1.
        version(2, {u"1"_qs, u"3"_qs});
        int call = 0;
        const SaveResult result =
            restoreBackup(files, older, lock, [&](SaveStep) { return call++ == failing ? StepVerdict::DiskFull : StepVerdict::Go; });
        EXPECT_FALSE(result.saved) << failing;
        EXPECT_EQ(result.message, savemessage::diskFull()) << failing;
        EXPECT_EQ(bytesOf(files.database()), "database 2") << failing;
        EXPECT_EQ(bytesOf(files.voice()), "voice 2") << failing;
        EXPECT_EQ(bytesOf(files.picture(u"1"_qs)), "picture 1 2") << failing;
        EXPECT_EQ(bytesOf(files.picture(u"3"_qs)), "picture 3 2") << failing;
    }
}

/*
 * Tests how saveFolder chooses where vorda's lessons are saved, and how folderIsWritable judges
 * real paths. saveFolder takes the program folder, the user's folder and a writability test that
 * the test supplies, so each case can set whether the program folder may be written and record
 * which folders were asked about.
 */
#include "PairSaver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace editor;

TEST(SaveFolder, VordasFolderOnlyWhenWritableAndNotHiddenByTheUsersOwn) {
    QTemporaryDir dir;
    const QString program = dir.filePath(u"build/vorda"_qs);
    const QString user = dir.filePath(u"home/.local/share/quenby-suite/vorda"_qs);
    // Only this user folder gets a zimbrel.dat. The other user folder is never made, so it counts
    // as a user folder without lessons.
    const QString userWithLessons = dir.filePath(u"lessons-home/vorda"_qs);
    QDir().mkpath(userWithLessons);
    QFile database(userWithLessons + u"/zimbrel.dat"_qs);
    ASSERT_TRUE(database.open(QIODevice::WriteOnly));

    const struct {
        const char* what;
        QString user;
        bool programWritable;
        QString expected;
    } cases[] = {
        {"build tree", user, true, program},
        {"installed", user, false, user},
        {"the user's lessons are what vorda shows", userWithLessons, true, userWithLessons},
        {"the user's lessons, installed", userWithLessons, false, userWithLessons},
        {"no user folder, build tree", QString(), true, program},
        {"no user folder, installed", QString(), false, QString()},
    };
    for (const auto& c : cases) {
        QStringList asked;
        // Records every folder it is asked about. Its answer covers only the program folder.
        const auto writable = [&](const QString& folder) {
            asked << folder;
            return c.programWritable;
        };
        EXPECT_EQ(saveFolder(program, c.user, writable), c.expected) << c.what;
        // A user folder that holds lessons wins without any writability check. Otherwise only
        // vorda's folder is tested.
        EXPECT_FALSE(asked.contains(c.user) && !c.user.isEmpty()) << c.what << ": only vorda's folder is tested";
    }
}

TEST(SaveFolder, WritableFolders) {
    QTemporaryDir dir;
    QFile file(dir.filePath(u"file"_qs));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const struct {
        QString folder;
        bool writable;
    } cases[] = {
        {dir.path(), true},
        {dir.filePath(u"not/made/yet"_qs), true},
        {dir.filePath(u"file"_qs), false},
        {dir.filePath(u"file/below"_qs), false},
    };
    // A path that does not exist yet counts as writable, but a path that is a file, or lies below
    // one, does not.
    for (const auto& c : cases) EXPECT_EQ(folderIsWritable(c.folder), c.writable) << c.folder.toStdString();
}

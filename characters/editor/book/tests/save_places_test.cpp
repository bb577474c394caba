/*
 * Tests the path rules for saving. DatabaseFiles maps a database path to its folder, voice file,
 * pictures, backup folder and lock file. SavePlaces decides where a database opened from vorda's
 * program folder, the user's data folder or elsewhere is saved, converted or saved as. The Places
 * fixture gives SavePlaces a fake shell that fixes the program and user folders, and a writability
 * test driven by the readOnly list. Cases add files and read-only folders as they need them.
 */
#include "BookFixtures.h"
#include "DatabaseFiles.h"
#include "FakeShell.h"
#include "SavePlaces.h"
#include "SaveMessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace editor;
using namespace editor::testing;

namespace {

// vorda's folder (a build tree or a portable copy, which may be written) with its lessons, the user's data
// folder, and a folder elsewhere; which folders may be written is set per case.
struct Places : ::testing::Test {
    QTemporaryDir dir;
    ui::FakeShell shell;
    QStringList readOnly;
    // A folder is read-only if it equals an entry or lies below it. The added '/' makes "cd/x"
    // match the entry "cd" while "cd2" does not.
    SavePlaces places{shell, [this](const QString& folder) {
                          for (const QString& f : readOnly)
                              if (folder == f || folder.startsWith(f + QLatin1Char('/'))) return false;
                          return true;
                      }};

    // Only the program folder starts with lessons and a voice file. The user's data folder holds
    // nothing until a case puts files there.
    void SetUp() override {
        shell.setProgramFolder(path(u"build/vorda"_qs));
        shell.setUserDataFolder(path(u"home/quenby-suite/vorda"_qs));
        putFile(program(u"zimbrel.dat"_qs));
        putFile(program(u"voice/voice.voc"_qs));
    }
    QString path(const QString& relative) const { return dir.filePath(relative); }
    QString program(const QString& relative) const { return path(u"build/vorda/"_qs + relative); }
    QString user(const QString& relative) const { return path(u"home/quenby-suite/vorda/"_qs + relative); }
};

}  // namespace

// The folder is the database path without its last ending. "lessons.2024.dat" gives
// "lessons.2024", and "zimbrel.dat.mdb" gives "zimbrel.dat", which is not vorda's. Only
// zimbrel.dat is read by vorda. Picture numbers are trimmed, so " 7 " gives "7.tu", and a number
// that climbs out of the folder gives an empty path.
TEST(DatabaseFilesTest, VordasNameKeepsItsFilesBesideOthersInAFolderOfTheirName) {
    const struct {
        QString database;
        QString folder;
        bool vordas;
    } cases[] = {
        {u"/data/vorda/zimbrel.dat"_qs, u"/data/vorda"_qs, true},
        {u"/media/stick/春天.dat"_qs, u"/media/stick/春天"_qs, false},
        {u"/media/stick/lessons.2024.dat"_qs, u"/media/stick/lessons.2024"_qs, false},
        {u"/media/stick/zimbrel.dat.mdb"_qs, u"/media/stick/zimbrel.dat"_qs, false},
    };
    for (const auto& c : cases) {
        const DatabaseFiles files(c.database);
        EXPECT_EQ(files.folder(), c.folder) << c.database.toStdString();
        EXPECT_EQ(files.readByVorda(), c.vordas) << c.database.toStdString();
        EXPECT_EQ(files.voice(), c.folder + u"/voice/voice.voc"_qs);
        EXPECT_EQ(files.picture(u" 7 "_qs), c.folder + u"/tu/7.tu"_qs);
        EXPECT_EQ(files.picture(u"../zimbrel"_qs), QString());
        EXPECT_EQ(files.backupFolder(), c.folder + u"/backup"_qs);
        EXPECT_EQ(files.lockFile(), c.database + u".lock"_qs);
    }
}

// Any database under the program folder is saved as the user's zimbrel.dat, even though the
// program folder is writable here. A database elsewhere is saved in place if its folder is
// writable. Otherwise the target is empty and that folder is named.
TEST_F(Places, VordasLessonsAreSavedIntoTheUsersFolderNeverIntoTheProgramsOwn) {
    putFile(path(u"elsewhere/mine.dat"_qs));
    putFile(path(u"cd/zimbrel.dat"_qs));
    readOnly << path(u"cd"_qs);
    const struct {
        const char* what;
        QString open;
        QString database;
        QString unwritable;
    } cases[] = {
        {"vorda's own, its folder writable", program(u"zimbrel.dat"_qs), user(u"zimbrel.dat"_qs), QString()},
        {"any database in vorda's folder", program(u"old.dat"_qs), user(u"zimbrel.dat"_qs), QString()},
        {"opened elsewhere, writable", path(u"elsewhere/mine.dat"_qs), path(u"elsewhere/mine.dat"_qs), QString()},
        {"opened elsewhere, read-only", path(u"cd/zimbrel.dat"_qs), QString(), path(u"cd"_qs)},
    };
    for (const auto& c : cases) {
        const SavePlaces::SaveTarget target = places.saveTarget(c.open);
        EXPECT_EQ(target.database, c.database) << c.what;
        EXPECT_EQ(target.unwritableFolder, c.unwritable) << c.what;
    }

    // The user's own lessons are vorda's then, and saved where they are.
    putFile(user(u"zimbrel.dat"_qs));
    // Once the user's folder holds zimbrel.dat, vorda reads from there.
    EXPECT_EQ(places.vordaDatabase(), user(u"zimbrel.dat"_qs));
    EXPECT_EQ(places.saveTarget(user(u"zimbrel.dat"_qs)).database, user(u"zimbrel.dat"_qs));
    // A user folder that cannot be written is named, not passed over.
    readOnly << path(u"home"_qs);
    // "home" is a prefix of the user folder, so the user folder is now read-only and is reported
    // as the unwritable one.
    EXPECT_EQ(places.saveTarget(program(u"zimbrel.dat"_qs)).unwritableFolder, path(u"home/quenby-suite/vorda"_qs));
    // Without a user folder there is nowhere to save vorda's lessons.
    shell.setUserDataFolder(QString());
    // With no user folder there is no target and no folder to name, so both fields come back
    // empty.
    EXPECT_EQ(places.saveTarget(program(u"zimbrel.dat"_qs)).database, QString());
    EXPECT_EQ(places.saveTarget(program(u"zimbrel.dat"_qs)).unwritableFolder, QString());
}

// Only a zimbrel.dat in the program or user folder is shown. The program's copy stops being shown
// once the user's own exists.
TEST_F(Places, WhatVordaShows) {
    EXPECT_TRUE(places.shownByVorda(program(u"zimbrel.dat"_qs)));
    EXPECT_TRUE(places.shownByVorda(user(u"zimbrel.dat"_qs)));
    EXPECT_FALSE(places.shownByVorda(user(u"春天.dat"_qs)));
    EXPECT_FALSE(places.shownByVorda(path(u"stick/zimbrel.dat"_qs)));
    putFile(user(u"zimbrel.dat"_qs));
    EXPECT_FALSE(places.shownByVorda(program(u"zimbrel.dat"_qs))) << "the user's own lessons hide vorda's";
}

// The kind tells whether a Jet database is converted in place, into a set database, or whether a
// proposed database must be asked about. A read-only source, or vorda's own when the user already
// has lessons, leads to Ask, with a name that does not clash, such as zimbrel-2.dat.
TEST_F(Places, AJetDatabaseIsConvertedWhereNothingIsReplaced) {
    putFile(path(u"cd/zimbrel.dat"_qs));
    putFile(path(u"cd/课文.mdb"_qs));
    putFile(path(u"desk/lessons.mdb"_qs));
    readOnly << path(u"cd"_qs);
    using Kind = SavePlaces::ConversionTarget::Kind;
    const struct {
        const char* what;
        QString jet;
        bool userHasLessons;
        Kind kind;
        QString database;
    } cases[] = {
        {"its folder writable: in place, the original kept beside", path(u"desk/lessons.mdb"_qs), true, Kind::InPlace,
         path(u"desk/lessons.mdb"_qs)},
        {"vorda's own: into the user's folder", program(u"zimbrel.dat"_qs), false, Kind::Into, user(u"zimbrel.dat"_qs)},
        {"read-only, the user has no lessons: vorda's place offered", path(u"cd/zimbrel.dat"_qs), false, Kind::Ask,
         user(u"zimbrel.dat"_qs)},
        {"read-only, the user has lessons: a new name", path(u"cd/zimbrel.dat"_qs), true, Kind::Ask,
         user(u"zimbrel-2.dat"_qs)},
        {"read-only, another name", path(u"cd/课文.mdb"_qs), true, Kind::Ask, user(u"课文.dat"_qs)},
        {"vorda's own when the user has lessons: a new name", program(u"zimbrel.dat"_qs), true, Kind::Ask,
         user(u"zimbrel-2.dat"_qs)},
    };
    for (const auto& c : cases) {
        // The user's lessons are reset for each case, so one case's file cannot change the next
        // case's result.
        QFile::remove(user(u"zimbrel.dat"_qs));
        if (c.userHasLessons) putFile(user(u"zimbrel.dat"_qs));
        const SavePlaces::ConversionTarget target = places.conversionTarget(c.jet);
        EXPECT_EQ(target.kind, c.kind) << c.what;
        EXPECT_EQ(target.database, c.database) << c.what;
    }
}

// freeName appends -2, -3 and so on until neither the .dat file nor a folder of the same stem
// exists. vorda's files sit directly in the folder, so a voice file alone already occupies the
// zimbrel name.
TEST_F(Places, FreeNamesTakeNoOthersPlace) {
    const QString folder = path(u"stick"_qs);
    EXPECT_EQ(SavePlaces::freeName(folder, u"课文"_qs), folder + u"/课文.dat"_qs);
    putFile(folder + u"/课文.dat"_qs);
    EXPECT_EQ(SavePlaces::freeName(folder, u"课文"_qs), folder + u"/课文-2.dat"_qs);
    // A folder of that name (another database's files) is in the way too.
    QDir().mkpath(folder + u"/课文-2"_qs);
    EXPECT_EQ(SavePlaces::freeName(folder, u"课文"_qs), folder + u"/课文-3.dat"_qs);
    // vorda's name is taken by a voice file alone.
    putFile(folder + u"/voice/voice.voc"_qs);
    EXPECT_EQ(SavePlaces::freeName(folder, u"zimbrel"_qs), folder + u"/zimbrel-2.dat"_qs);
}

// check adds a missing .dat ending. It marks an existing file as replaced. It refuses with a
// message when the companion folder's name is taken by a file, or when the folder cannot be
// written.
TEST_F(Places, ANameChosenToSaveAs) {
    putFile(path(u"stick/zimbrel.dat"_qs));
    putFile(path(u"stick/春天"_qs));  // a file where 春天.dat's folder would go
    putFile(path(u"stick/秋天.dat"_qs));
    readOnly << path(u"cd"_qs);
    const struct {
        const char* what;
        QString chosen;
        QString database;
        QString refusal;
        bool replaces;
    } cases[] = {
        {"a new name", path(u"stick/夏天.dat"_qs), path(u"stick/夏天.dat"_qs), QString(), false},
        {"no ending", path(u"stick/冬天"_qs), path(u"stick/冬天.dat"_qs), QString(), false},
        {"vorda's name, taken", path(u"stick/zimbrel.dat"_qs), path(u"stick/zimbrel.dat"_qs), QString(), true},
        {"another name, taken", path(u"stick/秋天.dat"_qs), path(u"stick/秋天.dat"_qs), QString(), true},
        {"its folder's name is a file", path(u"stick/春天.dat"_qs), path(u"stick/春天.dat"_qs),
         savemessage::companionTaken(u"春天.dat"_qs, path(u"stick/春天"_qs)), false},
        {"a folder that cannot be written", path(u"cd/zimbrel.dat"_qs), path(u"cd/zimbrel.dat"_qs),
         savemessage::notWritable(path(u"cd"_qs)), false},
    };
    for (const auto& c : cases) {
        const SavePlaces::Chosen chosen = places.check(c.chosen);
        EXPECT_EQ(chosen.database, c.database) << c.what;
        EXPECT_EQ(chosen.refusal, c.refusal) << c.what;
        EXPECT_EQ(chosen.replaces, c.replaces) << c.what;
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
    // A folder not made yet is writable, but a file, or any path below one, is not.
    for (const auto& c : cases) EXPECT_EQ(folderIsWritable(c.folder), c.writable) << c.folder.toStdString();
}

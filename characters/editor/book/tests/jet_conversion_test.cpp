/*
 * Tests converting old Jet (.mdb) lesson databases into the SQLite files the editor writes. A
 * conversion counts as correct when the result loads into the same lessons and characters and
 * loaderResults gives the same list as for the source. The source bytes never change. An in-place
 * conversion moves the original beside the result under a free .mdb name, and a failed one leaves
 * neither output nor a .new file. convertInto also copies the voice file and pictures, and it
 * backs up what the target folder held.
 */
#include "Backups.h"
#include "BookFixtures.h"
#include "FakeShell.h"
#include "JetConversion.h"
#include "LessonMessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace editor;
using namespace editor::testing;
using lessons::testing::jetFixture;

namespace {


// Full path of a named Jet fixture file, as a QString.
QString fixture(const char* name) { return QString::fromStdString(jetFixture(name)); }


}  // namespace

// Both fixtures are run; missing-char.mdb makes the loaderResults comparison meaningful, because
// its results differ from those of lessons.mdb.
TEST(JetConversion, ConvertedFileReadsAsTheOriginal) {
    for (const char* name : {"lessons.mdb", "missing-char.mdb"}) {
        QTemporaryDir dir;
        const QString jet = fixture(name);
        const QByteArray original = bytesOf(jet);
        const QString converted = dir.filePath(u"zimbrel.dat"_qs);
        const ConversionResult result = convertToSqlite(jet, converted);
        ASSERT_TRUE(result.converted) << name << " " << result.message.toStdString();
        EXPECT_EQ(result.originalPath, jet);
        // Conversion only reads the Jet file: its bytes are the same afterwards, and originalPath
        // still points at it because nothing was moved.
        EXPECT_EQ(bytesOf(jet), original) << name;
        EXPECT_FALSE(isJetFile(converted));
        // No file with the .new suffix is left next to the result after a successful conversion.
        EXPECT_FALSE(QFile::exists(converted + u".new"_qs));

        LessonBook fromJet, fromSqlite;
        ASSERT_EQ(fromJet.load(jet), QString());
        ASSERT_EQ(fromSqlite.load(converted), QString());
        EXPECT_TRUE(fromJet.loadedFromJet());
        EXPECT_FALSE(fromSqlite.loadedFromJet());
        EXPECT_EQ(fromSqlite.lessons(), fromJet.lessons()) << name;
        EXPECT_EQ(fromSqlite.characters(), fromJet.characters()) << name;

        const QStringList expected = loaderResults(jet);
        EXPECT_EQ(loaderResults(converted), expected) << name;
        // The comparison sees what matters: the missing character stops a lesson there.
        EXPECT_EQ(expected.join(' ').contains(vorda::notice::missingRecording(u"船"_qs)),
                  std::string(name) == "missing-char.mdb");
    }
}

TEST(JetConversion, InPlaceKeepsTheOriginalBeside) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"zimbrel.dat"_qs);
    ASSERT_TRUE(QFile::copy(fixture("lessons.mdb"), path));
    const QByteArray original = bytesOf(path);
    const QStringList expected = loaderResults(path);

    // Converting a file onto itself keeps the Jet original at path.mdb. The next in-place
    // conversion picks path.1.mdb instead, so the first original is not overwritten, as the final
    // check confirms.
    const ConversionResult first = convertToSqlite(path, path);
    ASSERT_TRUE(first.converted) << first.message.toStdString();
    EXPECT_EQ(first.originalPath, path + u".mdb"_qs);
    EXPECT_EQ(bytesOf(first.originalPath), original);
    EXPECT_FALSE(isJetFile(path));
    EXPECT_EQ(loaderResults(path), expected);

    // A second Jet file put there later keeps the first original too.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::copy(fixture("missing-char.mdb"), path));
    const ConversionResult second = convertToSqlite(path, path);
    ASSERT_TRUE(second.converted);
    EXPECT_EQ(second.originalPath, path + u".1.mdb"_qs);
    EXPECT_EQ(bytesOf(second.originalPath), bytesOf(fixture("missing-char.mdb")));
    EXPECT_EQ(bytesOf(first.originalPath), original);
}

// Three inputs that cannot be converted: a SQLite file, a path that does not exist, and a Jet file
// cut to its first 4096 bytes.
TEST(JetConversion, WhatCannotBeConverted) {
    QTemporaryDir dir;
    const QString sqlite = writeDatabase(dir.path(), lessons::testing::fixtureTables(), u"lessons.dat"_qs);
    QFile cut(dir.filePath(u"cut.mdb"_qs));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(bytesOf(fixture("lessons.mdb")).left(4096));
    cut.close();

    const struct {
        QString from;
        QString to;
        QString message;
    } cases[] = {
        {sqlite, dir.filePath(u"out1.dat"_qs), vorda::notice::cannotOpenDatabase(u"lessons.dat"_qs)},
        {dir.filePath(u"none.mdb"_qs), dir.filePath(u"out2.dat"_qs), vorda::notice::cannotOpenDatabase(u"none.mdb"_qs)},
        {cut.fileName(), dir.filePath(u"out3.dat"_qs), vorda::notice::cannotOpenDatabase(u"cut.mdb"_qs)},
    };
    // Each failure gives cannotOpenDatabase naming only the file, not its folder. It creates no
    // output or .new file and leaves the input bytes unchanged.
    for (const auto& c : cases) {
        const QByteArray before = bytesOf(c.from);
        const ConversionResult r = convertToSqlite(c.from, c.to);
        EXPECT_FALSE(r.converted) << c.from.toStdString();
        EXPECT_EQ(r.message, c.message) << c.from.toStdString();
        EXPECT_FALSE(QFile::exists(c.to)) << c.from.toStdString();
        EXPECT_FALSE(QFile::exists(c.to + u".new"_qs)) << c.from.toStdString();
        EXPECT_EQ(bytesOf(c.from), before);
    }
}

TEST(JetConversion, IntoAnotherFolderWithItsVoiceAndPicturesKeepingWhatWasThere) {
    // An old lesson CD: the Jet database with its voice file and a picture beside it, as the old program kept them.
    QTemporaryDir dir;
    const QString jet = dir.filePath(u"cd/课文.mdb"_qs);
    putFile(jet, bytesOf(fixture("lessons.mdb")));
    putFile(dir.filePath(u"cd/voice/voice.voc"_qs), "the CD's voice");
    putFile(dir.filePath(u"cd/tu/1.tu"_qs), "the CD's picture 1");
    ui::FakeShell shell;
    shell.setProgramFolder(dir.filePath(u"program"_qs));
    // The user's own lessons are there already.
    const QString mine = dir.filePath(u"user/zimbrel.dat"_qs);
    putFile(mine, "my own lessons");
    putFile(dir.filePath(u"user/voice/voice.voc"_qs), "my own voice");

    // The target's old zimbrel.dat and voice file end up in exactly one backup. The CD's voice
    // file and picture take their places beside the new database, and the CD's Jet file stays a
    // Jet file.
    const ConversionResult result = convertInto(jet, mine, shell);
    ASSERT_TRUE(result.converted) << result.message.toStdString();
    EXPECT_EQ(result.originalPath, jet);
    EXPECT_TRUE(isJetFile(jet)) << "the CD is only read";
    EXPECT_EQ(loaderResults(mine), loaderResults(jet));
    EXPECT_EQ(bytesOf(dir.filePath(u"user/voice/voice.voc"_qs)), "the CD's voice");
    EXPECT_EQ(bytesOf(dir.filePath(u"user/tu/1.tu"_qs)), "the CD's picture 1");

    const QVector<Backup> kept = backups::list(DatabaseFiles(mine));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(bytesOf(kept[0].folder + u"/zimbrel.dat"_qs), "my own lessons");
    EXPECT_EQ(bytesOf(kept[0].folder + u"/voice/voice.voc"_qs), "my own voice");
}

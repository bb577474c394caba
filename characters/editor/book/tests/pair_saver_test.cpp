#include "Backups.h"
#include "BookFixtures.h"
#include "BookWriter.h"
#include "EditRules.h"
#include "FolderLock.h"
#include "PairSaver.h"
#include "SaveMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace editor;
using namespace editor::testing;

namespace {

const QByteArray oldVoice = "old voice clips";
const QByteArray grownVoice = "old voice clips, then new ones";
const QByteArray oldPicture = "picture 1";



ino_t inode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// A folder holding a saved pair (the fixture lessons, a voice file, the picture of lesson 1), and the book to save
// over it: the same lessons and a new one, whose clips lie in a grown voice file elsewhere, with a new picture for
// lesson 1 and one for the new lesson 20.
class PairSaverTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        folder_ = dir_.filePath(u"vorda"_qs);
        oldBook_ = fixtureBook(dir_.path());
        ASSERT_EQ(writeBook(oldBook_, dir_.filePath(u"old.dat"_qs)), QString());
        oldDatabase_ = bytesOf(dir_.filePath(u"old.dat"_qs));
        reset();

        newBook_ = oldBook_;
        ASSERT_EQ(newBook_.add(lessonOf(u"20"_qs, u"小猫"_qs, {u"小花猫。"_qs})), QStringList());
        voiceLesson(newBook_, newBook_.count() - 1, 20000);
        putFile(dir_.filePath(u"grown.voc"_qs), grownVoice);
        // The new lessons as they read back from a database (with their stored characters to learn).
        const QString written = dir_.filePath(u"new.dat"_qs);
        ASSERT_EQ(writeBook(newBook_, written), QString());
        ASSERT_EQ(newLoaded_.load(written), QString());
        request_ = SaveRequest{database(), dir_.filePath(u"grown.voc"_qs), voice(),
                               {{u"20"_qs, "picture 20"}, {u"1"_qs, "picture 1, drawn again"}}};
    }

    // The folder as it was saved before: the old database, voice file and picture, nothing else.
    void reset() {
        QDir(folder_).removeRecursively();
        putFile(database(), oldDatabase_);
        putFile(voice(), oldVoice);
        putFile(picture(u"1"_qs), oldPicture);
    }

    QString database() const { return folder_ + u"/zimbrel.dat"_qs; }
    QString voice() const { return folder_ + u"/voice/voice.voc"_qs; }
    QString picture(const QString& num) const { return folder_ + u"/tu/"_qs + num + u".tu"_qs; }
    DatabaseFiles files() const { return DatabaseFiles(database()); }

    // The pair in the folder loads, and is the old or the new one; never a database with a voice file it
    // does not fit. Returns whether the database is the new one.
    bool databaseIsNew(const std::string& where) {
        LessonBook loaded;
        EXPECT_EQ(loaded.load(database()), QString()) << where;
        const bool isNew = loaded.lessons() == newLoaded_.lessons() && loaded.characters() == newLoaded_.characters();
        if (!isNew) {
            EXPECT_EQ(loaded.lessons(), oldBook_.lessons()) << where;
            EXPECT_EQ(loaded.characters(), oldBook_.characters()) << where;
        }
        const QByteArray v = bytesOf(voice());
        EXPECT_TRUE(v == oldVoice || v == grownVoice) << where;
        if (isNew) {
            EXPECT_EQ(v, grownVoice) << where << ": the new lessons need the new clips";
        }
        return isNew;
    }

    bool voiceIsNew() const { return bytesOf(voice()) == grownVoice; }

    // Everything exactly as before the save: database, voice file and pictures, byte for byte.
    void expectAsBefore(const std::string& where) const {
        EXPECT_EQ(bytesOf(database()), oldDatabase_) << where;
        EXPECT_EQ(bytesOf(voice()), oldVoice) << where;
        EXPECT_EQ(bytesOf(picture(u"1"_qs)), oldPicture) << where;
        EXPECT_FALSE(QFile::exists(picture(u"20"_qs))) << where;
    }

    QStringList leftovers() const {
        QStringList out;
        for (const QString& f : {database() + u".new"_qs, voice() + u".new"_qs, picture(u"20"_qs) + u".new"_qs,
                                 picture(u"1"_qs) + u".new"_qs, database() + u".lock"_qs})
            if (QFile::exists(f)) out << f;
        return out;
    }

    QTemporaryDir dir_;
    QString folder_;
    LessonBook oldBook_, newBook_, newLoaded_;
    QByteArray oldDatabase_;
    SaveRequest request_;
};

}  // namespace

TEST_F(PairSaverTest, SavesThePairAndKeepsThePreviousOneInABackup) {
    const SaveResult result = PairSaver().save(newBook_, request_);
    EXPECT_TRUE(result.saved);
    EXPECT_EQ(result.message, QString());
    EXPECT_TRUE(databaseIsNew("saved"));
    EXPECT_EQ(bytesOf(picture(u"20"_qs)), "picture 20");
    EXPECT_EQ(bytesOf(picture(u"1"_qs)), "picture 1, drawn again");
    EXPECT_EQ(bytesOf(dir_.filePath(u"grown.voc"_qs)), grownVoice) << "the grown voice file is copied, not taken";
    EXPECT_EQ(leftovers(), QStringList());

    const QVector<Backup> kept = backups::list(files());
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(bytesOf(kept[0].folder + u"/zimbrel.dat"_qs), oldDatabase_);
    EXPECT_EQ(bytesOf(kept[0].folder + u"/voice/voice.voc"_qs), oldVoice);
    EXPECT_EQ(bytesOf(kept[0].folder + u"/tu/1.tu"_qs), oldPicture);
    EXPECT_FALSE(QFile::exists(kept[0].folder + u"/tu/20.tu"_qs));
    EXPECT_FALSE(QFile::exists(database() + u".bak"_qs));
}

TEST_F(PairSaverTest, CrashAtAnyStepLeavesAUsablePair) {
    const struct {
        SaveStep crashBefore;
        bool databaseNew;
        bool voiceNew;
    } cases[] = {
        {SaveStep::WriteVoice, false, false},      {SaveStep::WriteDatabase, false, false},
        {SaveStep::WritePictures, false, false},   {SaveStep::KeepBackup, false, false},
        {SaveStep::ReplacePictures, false, false}, {SaveStep::ReplaceVoice, false, false},
        {SaveStep::ReplaceDatabase, false, true},  {SaveStep::SyncFolders, true, true},
    };
    for (const auto& c : cases) {
        reset();
        const std::string where = "crash before step " + std::to_string(static_cast<int>(c.crashBefore));
        PairSaver crashing([&](SaveStep s) { return s == c.crashBefore ? StepVerdict::Crash : StepVerdict::Go; });
        const SaveResult result = crashing.save(newBook_, request_);
        EXPECT_FALSE(result.saved) << where;
        EXPECT_EQ(databaseIsNew(where), c.databaseNew) << where;
        EXPECT_EQ(voiceIsNew(), c.voiceNew) << where;

        // The next save goes through over whatever the crash left.
        EXPECT_TRUE(PairSaver().save(newBook_, request_).saved) << where;
        EXPECT_TRUE(databaseIsNew(where + ", saved again"));
        EXPECT_EQ(leftovers(), QStringList()) << where;
    }
}

TEST_F(PairSaverTest, FailureAtAnyStepSaysWhyAndLosesNothing) {
    const struct {
        StepVerdict verdict;
        QString message;
    } failures[] = {
        {StepVerdict::DiskFull, savemessage::diskFull()},
        {StepVerdict::NotWritable, savemessage::notWritable(QDir::toNativeSeparators(folder_))},
    };
    const SaveStep steps[] = {SaveStep::WriteVoice,      SaveStep::WriteDatabase, SaveStep::WritePictures,
                              SaveStep::KeepBackup,      SaveStep::ReplacePictures, SaveStep::ReplaceVoice,
                              SaveStep::ReplaceDatabase, SaveStep::SyncFolders};
    for (const auto& f : failures)
        for (SaveStep failing : steps) {
            reset();
            const std::string where = "failure at step " + std::to_string(static_cast<int>(failing));
            PairSaver saver([&](SaveStep s) { return s == failing ? f.verdict : StepVerdict::Go; });
            const SaveResult result = saver.save(newBook_, request_);
            EXPECT_FALSE(result.saved) << where;
            EXPECT_EQ(result.message, f.message) << where;
            expectAsBefore(where);
            EXPECT_EQ(leftovers(), QStringList()) << where;
            EXPECT_TRUE(backups::list(files()).isEmpty()) << where << ": the backup of an undone save goes";
        }
}

TEST_F(PairSaverTest, FailureBeforeEachFileOfASaveUndoesTheWholeSave) {
    // Every step of every file, the pictures' one by one: count them in a save that goes through.
    int steps = 0;
    {
        ASSERT_TRUE(PairSaver([&](SaveStep) {
                        ++steps;
                        return StepVerdict::Go;
                    }).save(newBook_, request_).saved);
    }
    // Voice, database, two pictures written; the backup; two pictures, voice, database replaced; the folders.
    ASSERT_EQ(steps, 10);
    for (int failing = 0; failing < steps; ++failing) {
        reset();
        const std::string where = "failure at call " + std::to_string(failing);
        int call = 0;
        PairSaver saver([&](SaveStep) { return call++ == failing ? StepVerdict::DiskFull : StepVerdict::Go; });
        EXPECT_FALSE(saver.save(newBook_, request_).saved) << where;
        expectAsBefore(where);
        EXPECT_EQ(leftovers(), QStringList()) << where;
    }
}

TEST_F(PairSaverTest, TwoSavesAtOnce) {
    // The second save starts while the first is writing its files: it is refused and told who holds the folder,
    // and the first one's pair is saved whole.
    LessonBook other = oldBook_;
    ASSERT_EQ(other.add(lessonOf(u"30"_qs, u"山"_qs, {u"山下。"_qs})), QStringList());
    voiceLesson(other, other.count() - 1, 40000);
    SaveResult second;
    PairSaver first([&](SaveStep s) {
        if (s == SaveStep::WriteDatabase) second = PairSaver().save(other, {database(), dir_.filePath(u"grown.voc"_qs), voice(), {}});
        return StepVerdict::Go;
    });
    EXPECT_TRUE(first.save(newBook_, request_).saved);
    EXPECT_FALSE(second.saved);
    EXPECT_EQ(second.message, savemessage::heldBy(QCoreApplication::applicationName(), QCoreApplication::applicationPid(),
                                                  QSysInfo::machineHostName()));
    EXPECT_TRUE(databaseIsNew("after two saves"));
    EXPECT_EQ(leftovers(), QStringList());

    // Once the first is done, the folder is free again.
    EXPECT_TRUE(PairSaver().save(other, {database(), dir_.filePath(u"grown.voc"_qs), voice(), {}}).saved);
}

TEST_F(PairSaverTest, ALockLeftByAnEditorThatEndedIsTakenOver) {
    // The lock file of an editor that crashed during a save: its process is gone.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    putFile(database() + u".lock"_qs, QByteArray::number(gone) + "\n" + QCoreApplication::applicationName().toUtf8() +
                                          "\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    EXPECT_TRUE(PairSaver().save(newBook_, request_).saved);
    EXPECT_TRUE(databaseIsNew("after a crashed editor's lock"));
    EXPECT_EQ(leftovers(), QStringList());
}

TEST_F(PairSaverTest, RealFailuresGiveAMessage) {
    // A folder that cannot be made: a file stands where it would go.
    putFile(dir_.filePath(u"file"_qs), "not a folder");
    SaveRequest blocked = request_;
    blocked.database = dir_.filePath(u"file/vorda/zimbrel.dat"_qs);
    const SaveResult result = PairSaver().save(newBook_, blocked);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.message, savemessage::notWritable(QDir::toNativeSeparators(dir_.filePath(u"file/vorda"_qs))));

    // A grown voice file that went missing: nothing is saved.
    SaveRequest lost = request_;
    lost.newVoicePath = dir_.filePath(u"gone.voc"_qs);
    const SaveResult missing = PairSaver().save(newBook_, lost);
    EXPECT_FALSE(missing.saved);
    EXPECT_EQ(missing.message, savemessage::cannotRead(lost.newVoicePath));
    expectAsBefore("missing voice");
    EXPECT_EQ(leftovers(), QStringList());
}

TEST_F(PairSaverTest, LessonsStillToVoiceAreNotSaved) {
    LessonBook unvoiced = newBook_;
    ASSERT_EQ(unvoiced.add(lessonOf(u"21"_qs, u"小山"_qs, {u"山下。"_qs})), QStringList());
    const SaveResult result = PairSaver().save(unvoiced, request_);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.message, savemessage::notVoiced(u"小山"_qs));
    expectAsBefore("not voiced");
    EXPECT_EQ(leftovers(), QStringList());

    voiceLesson(unvoiced, unvoiced.count() - 1, 30000);
    EXPECT_TRUE(PairSaver().save(unvoiced, request_).saved);
}

TEST_F(PairSaverTest, PicturesOnlyUnderTheirNumber) {
    for (const QString& num : {u"../zimbrel"_qs, u"7/8"_qs, QString()}) {
        SaveRequest astray = request_;
        astray.pictures = {{num, "picture"}};
        const SaveResult result = PairSaver().save(newBook_, astray);
        EXPECT_FALSE(result.saved) << num.toStdString();
        EXPECT_EQ(result.message, rule::nonNumericPicture(num));
        EXPECT_FALSE(databaseIsNew("picture " + num.toStdString()));
    }
    EXPECT_EQ(QDir(folder_ + u"/tu"_qs).entryList(QDir::Files), QStringList{u"1.tu"_qs});
}

TEST_F(PairSaverTest, VoiceFileTakenFromWhereItIs) {
    // The appender wrote straight into the folder: that file is put in place, and kept if the save fails.
    SaveRequest inPlace = request_;
    inPlace.newVoicePath = voice() + u".new"_qs;
    putFile(inPlace.newVoicePath, grownVoice);
    PairSaver failing([](SaveStep s) { return s == SaveStep::WriteDatabase ? StepVerdict::DiskFull : StepVerdict::Go; });
    EXPECT_FALSE(failing.save(newBook_, inPlace).saved);
    EXPECT_EQ(bytesOf(inPlace.newVoicePath), grownVoice);
    EXPECT_TRUE(PairSaver().save(newBook_, inPlace).saved);
    EXPECT_TRUE(databaseIsNew("voice written in place"));
    EXPECT_FALSE(QFile::exists(inPlace.newVoicePath));

    // No clip added, saving into another folder (the user's): the voice file the spans address goes along.
    SaveRequest elsewhere{dir_.filePath(u"user/zimbrel.dat"_qs), QString(), voice(), {}};
    EXPECT_TRUE(PairSaver().save(newBook_, elsewhere).saved);
    EXPECT_EQ(bytesOf(dir_.filePath(u"user/voice/voice.voc"_qs)), grownVoice);
    LessonBook loaded;
    EXPECT_EQ(loaded.load(elsewhere.database), QString());
    EXPECT_EQ(loaded.lessons(), newLoaded_.lessons());
    EXPECT_TRUE(backups::list(DatabaseFiles(elsewhere.database)).isEmpty()) << "nothing was there to keep";

    // No clip added, same folder: the voice file stays as it is, not replaced.
    const ino_t before = inode(voice());
    SaveRequest same{database(), QString(), voice(), {}};
    EXPECT_TRUE(PairSaver().save(newBook_, same).saved);
    EXPECT_EQ(bytesOf(voice()), grownVoice);
    EXPECT_EQ(inode(voice()), before);
}

TEST_F(PairSaverTest, ADatabaseUnderAnotherNameKeepsItsFilesInAFolderOfItsName) {
    SaveRequest named{dir_.filePath(u"stick/春天.dat"_qs), QString(), voice(), {{u"20"_qs, "picture 20"}}};
    ASSERT_TRUE(PairSaver().save(newBook_, named).saved);
    LessonBook loaded;
    EXPECT_EQ(loaded.load(named.database), QString());
    EXPECT_EQ(loaded.lessons(), newLoaded_.lessons());
    EXPECT_EQ(bytesOf(dir_.filePath(u"stick/春天/voice/voice.voc"_qs)), oldVoice);
    EXPECT_EQ(bytesOf(dir_.filePath(u"stick/春天/tu/20.tu"_qs)), "picture 20");
    EXPECT_EQ(QDir(dir_.filePath(u"stick"_qs)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{u"春天"_qs, u"春天.dat"_qs}));
}

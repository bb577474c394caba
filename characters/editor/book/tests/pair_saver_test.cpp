#include "BookFixtures.h"
#include "BookWriter.h"
#include "EditRules.h"
#include "PairSaver.h"
#include "SaveMessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace editor;
using namespace editor::testing;

namespace {

const QByteArray oldVoice = "old voice clips";
const QByteArray grownVoice = "old voice clips, then new ones";

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

const SaveStep steps[] = {SaveStep::WriteVoice,   SaveStep::WriteDatabase,   SaveStep::WritePictures,
                          SaveStep::ReplaceVoice, SaveStep::ReplaceDatabase, SaveStep::SyncFolders};

// A folder holding a saved pair (the fixture lessons, a voice file, a picture), and the book to save over it:
// the same lessons and a new one, whose clips lie in a grown voice file elsewhere.
class PairSaverTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        folder_ = dir_.filePath(u"vorda"_qs);
        QDir(folder_).removeRecursively();
        QDir().mkpath(folder_);
        oldBook_ = fixtureBook(dir_.path());
        ASSERT_EQ(writeBook(oldBook_, database()), QString());
        put(voice(), oldVoice);
        put(folder_ + u"/tu/1.tu"_qs, "picture 1");
        oldDatabase_ = bytesOf(database());

        newBook_ = oldBook_;
        ASSERT_EQ(newBook_.add(lessonOf(u"20"_qs, u"小猫"_qs, {u"小花猫。"_qs})), QStringList());
        voiceLesson(newBook_, newBook_.count() - 1, 20000);
        put(dir_.filePath(u"grown.voc"_qs), grownVoice);
        // The new lessons as they read back from a database (with their stored characters to learn).
        const QString written = dir_.filePath(u"new.dat"_qs);
        ASSERT_EQ(writeBook(newBook_, written), QString());
        ASSERT_EQ(newLoaded_.load(written), QString());
        request_ = SaveRequest{folder_, dir_.filePath(u"grown.voc"_qs), voice(), {{u"20"_qs, "picture 20"}}};
    }

    QString database() const { return folder_ + u"/zimbrel.dat"_qs; }
    QString voice() const { return folder_ + u"/voice/voice.voc"_qs; }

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

    QStringList leftovers() const {
        QStringList out;
        for (const QString& f : {database() + u".new"_qs, voice() + u".new"_qs, folder_ + u"/tu/20.tu.new"_qs})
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

TEST_F(PairSaverTest, SavesThePairAndKeepsThePreviousOne) {
    const SaveResult result = PairSaver().save(newBook_, request_);
    EXPECT_TRUE(result.saved);
    EXPECT_EQ(result.message, QString());
    EXPECT_TRUE(databaseIsNew("saved"));
    EXPECT_EQ(bytesOf(voice() + u".bak"_qs), oldVoice);
    EXPECT_EQ(bytesOf(database() + u".bak"_qs), oldDatabase_);
    EXPECT_EQ(bytesOf(folder_ + u"/tu/20.tu"_qs), "picture 20");
    EXPECT_EQ(bytesOf(folder_ + u"/tu/1.tu"_qs), "picture 1");
    EXPECT_EQ(bytesOf(dir_.filePath(u"grown.voc"_qs)), grownVoice) << "the grown voice file is copied, not taken";
    EXPECT_EQ(leftovers(), QStringList());
}

TEST_F(PairSaverTest, CrashAtAnyStepLeavesAUsablePair) {
    const struct {
        SaveStep crashBefore;
        bool databaseNew;
        bool voiceNew;
    } cases[] = {
        {SaveStep::WriteVoice, false, false},   {SaveStep::WriteDatabase, false, false},
        {SaveStep::WritePictures, false, false}, {SaveStep::ReplaceVoice, false, false},
        {SaveStep::ReplaceDatabase, false, true}, {SaveStep::SyncFolders, true, true},
    };
    for (const auto& c : cases) {
        SetUp();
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
    for (const auto& f : failures)
        for (SaveStep failing : steps) {
            SetUp();
            const std::string where = "failure at step " + std::to_string(static_cast<int>(failing));
            PairSaver saver([&](SaveStep s) { return s == failing ? f.verdict : StepVerdict::Go; });
            const SaveResult result = saver.save(newBook_, request_);
            EXPECT_FALSE(result.saved) << where;
            EXPECT_EQ(result.message, f.message) << where;
            // Until the database is replaced the previous one stays; the voice file may have grown already.
            const bool databaseReplaced = failing == SaveStep::SyncFolders;
            EXPECT_EQ(databaseIsNew(where), databaseReplaced) << where;
            EXPECT_EQ(voiceIsNew(), failing >= SaveStep::ReplaceDatabase) << where;
            EXPECT_EQ(leftovers(), QStringList()) << where;
        }
}

TEST_F(PairSaverTest, RealFailuresGiveAMessage) {
    // A folder that cannot be made: a file stands where it would go.
    put(dir_.filePath(u"file"_qs), "not a folder");
    SaveRequest blocked = request_;
    blocked.folder = dir_.filePath(u"file/vorda"_qs);
    const SaveResult result = PairSaver().save(newBook_, blocked);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.message, savemessage::notWritable(QDir::toNativeSeparators(blocked.folder + u"/voice"_qs)));

    // A grown voice file that went missing: nothing is saved.
    SaveRequest lost = request_;
    lost.newVoicePath = dir_.filePath(u"gone.voc"_qs);
    const SaveResult missing = PairSaver().save(newBook_, lost);
    EXPECT_FALSE(missing.saved);
    EXPECT_EQ(missing.message, savemessage::cannotRead(lost.newVoicePath));
    EXPECT_FALSE(databaseIsNew("missing voice"));
    EXPECT_EQ(leftovers(), QStringList());
}

TEST_F(PairSaverTest, LessonsStillToVoiceAreNotSaved) {
    LessonBook unvoiced = newBook_;
    ASSERT_EQ(unvoiced.add(lessonOf(u"21"_qs, u"小山"_qs, {u"山下。"_qs})), QStringList());
    const SaveResult result = PairSaver().save(unvoiced, request_);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.message, savemessage::notVoiced(u"小山"_qs));
    EXPECT_FALSE(databaseIsNew("not voiced"));
    EXPECT_FALSE(voiceIsNew());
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
    put(inPlace.newVoicePath, grownVoice);
    PairSaver failing([](SaveStep s) { return s == SaveStep::WriteDatabase ? StepVerdict::DiskFull : StepVerdict::Go; });
    EXPECT_FALSE(failing.save(newBook_, inPlace).saved);
    EXPECT_EQ(bytesOf(inPlace.newVoicePath), grownVoice);
    EXPECT_TRUE(PairSaver().save(newBook_, inPlace).saved);
    EXPECT_TRUE(databaseIsNew("voice written in place"));
    EXPECT_FALSE(QFile::exists(inPlace.newVoicePath));

    // No clip added, saving into another folder (the user's): the voice file the spans address goes along.
    SaveRequest elsewhere{dir_.filePath(u"user"_qs), QString(), voice(), {}};
    EXPECT_TRUE(PairSaver().save(newBook_, elsewhere).saved);
    EXPECT_EQ(bytesOf(elsewhere.folder + u"/voice/voice.voc"_qs), grownVoice);
    LessonBook loaded;
    EXPECT_EQ(loaded.load(elsewhere.folder + u"/zimbrel.dat"_qs), QString());
    EXPECT_EQ(loaded.lessons(), newLoaded_.lessons());
    EXPECT_FALSE(QFile::exists(elsewhere.folder + u"/voice/voice.voc.bak"_qs));

    // No clip added, same folder: the voice file stays as it is, no backup of it is made.
    QFile::remove(voice() + u".bak"_qs);
    SaveRequest same{folder_, QString(), voice(), {}};
    EXPECT_TRUE(PairSaver().save(newBook_, same).saved);
    EXPECT_EQ(bytesOf(voice()), grownVoice);
    EXPECT_FALSE(QFile::exists(voice() + u".bak"_qs));
}

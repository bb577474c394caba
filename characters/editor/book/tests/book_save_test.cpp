/*
 * Tests saveBook and scratchPair on the fixture book with a new lesson. It covers pictures chosen
 * for lessons being encoded, pictures going along with a save to another folder, the folder being
 * held against other saves from the voicing on, and a scratch database and voice file made for
 * listening. FakeEncoder stands in for picture decoding. The voicer gives every lesson its clips
 * and writes the grown voice file as a copy of the current one with ", grown" appended, so each
 * test can check the voice file by its bytes.
 */
#include "BookFixtures.h"
#include "BookSave.h"
#include "BookWriter.h"
#include "FakeShell.h"
#include "FolderLock.h"
#include "PictureEncoder.h"
#include "SaveMessages.h"
#include "VoiceNeeds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace editor;
using namespace editor::testing;

namespace {



// Reads any file whose name ends in .png or .jpg as a picture; its PNG is "PNG of " and the file's bytes.
struct FakeEncoder : PictureEncoder {
    QByteArray png(const QString& path) const override {
        // An empty result means the file is no picture, which the save reports as an unreadable
        // picture.
        if (!path.endsWith(u".png"_qs) && !path.endsWith(u".jpg"_qs)) return {};
        return "PNG of " + bytesOf(path);
    }
};

// The fixture lessons opened from a folder with their voice file and the pictures of lessons 1 and 13 (its number 7), and a
// new lesson 20 to save, voiced by a voicer that appends to the voice file.
struct BookSaveTest : ::testing::Test {
    QTemporaryDir dir;
    ui::FakeShell shell;
    FakeEncoder encoder;
    DatabaseFiles opened{dir.filePath(u"opened/zimbrel.dat"_qs)};
    LessonBook book;
    int voicings = 0;
    std::function<void()> whileVoicing;

    void SetUp() override {
        shell.setProgramFolder(dir.filePath(u"program"_qs));
        book = fixtureBook(dir.path());
        QDir().mkpath(opened.folder());
        // The opened folder holds a database written from the fixture book, a voice file, and the
        // pictures numbered 1 and 7.
        ASSERT_EQ(writeBook(book, opened.database()), QString());
        putFile(opened.voice(), "voice");
        putFile(opened.picture(u"1"_qs), "picture 1");
        putFile(opened.picture(u"7"_qs), "picture 7");
        ASSERT_EQ(book.add(lessonOf(u"20"_qs, u"小猫"_qs, {u"小花猫。"_qs})), QStringList());
    }

    VoiceBook voicer() {
        return [this](LessonBook& b, const QString& current, const QString& grown) -> Voiced {
            ++voicings;
            // whileVoicing lets a test act in the middle of a save, once the voicing has begun.
            if (whileVoicing) whileVoicing();
            for (int i = 0; i < b.count(); ++i)
                if (!voiceNeeds(b, i).isEmpty()) voiceLesson(b, i, 50000);
            QFile::remove(grown);
            // A missing current voice file makes the copy fail, and the failure comes back as the
            // voicing's problem message.
            if (!QFile::copy(current, grown)) return {u"无法写入声音文件"_qs, false};
            QFile out(grown);
            out.open(QIODevice::Append);
            out.write(", grown");
            return {QString(), true};
        };
    }

    BookToSave order(const QString& database, bool picturesAlong) const {
        // With picturesAlong, the opened folder is passed as the source of the lessons' pictures;
        // without it, no source is given.
        return {book, database, opened.voice(), picturesAlong ? std::optional<DatabaseFiles>(opened) : std::nullopt};
    }
};

}  // namespace

TEST_F(BookSaveTest, ChosenPicturesAreEncodedAndBecomeTheLessonsOwn) {
    putFile(dir.filePath(u"cat.jpg"_qs), "a cat");
    Lesson cat = book.lesson(book.count() - 1);
    cat.picturePath = dir.filePath(u"cat.jpg"_qs);
    ASSERT_EQ(book.update(book.count() - 1, cat), QStringList());

    const SavedBook saved = saveBook(order(opened.database(), false), voicer(), encoder, shell);
    ASSERT_EQ(saved.problem, QString());
    EXPECT_EQ(bytesOf(opened.picture(u"20"_qs)), "PNG of a cat");
    EXPECT_EQ(bytesOf(opened.voice()), "voice, grown");
    // The encoded picture now lies in the database's picture folder, so the returned book no
    // longer points at the chosen file.
    EXPECT_TRUE(saved.book.lesson(saved.book.count() - 1).picturePath.isEmpty());
    LessonBook loaded;
    ASSERT_EQ(loaded.load(opened.database()), QString());
    EXPECT_EQ(loaded.count(), book.count());
}

TEST_F(BookSaveTest, AnUnreadablePictureStopsTheSaveBeforeAnythingIsWritten) {
    putFile(dir.filePath(u"notes.txt"_qs), "not a picture");
    Lesson cat = book.lesson(book.count() - 1);
    cat.picturePath = dir.filePath(u"notes.txt"_qs);
    ASSERT_EQ(book.update(book.count() - 1, cat), QStringList());
    const QByteArray before = bytesOf(opened.database());

    const SavedBook saved = saveBook(order(opened.database(), false), voicer(), encoder, shell);
    EXPECT_EQ(saved.problem, savemessage::unreadablePicture(dir.filePath(u"notes.txt"_qs)));
    // The picture is checked before the voicing, so nothing is voiced and the database keeps its
    // bytes.
    EXPECT_EQ(voicings, 0);
    EXPECT_EQ(bytesOf(opened.database()), before);
}

TEST_F(BookSaveTest, SavedElsewhereThePicturesTheLessonsShowGoAlong) {
    putFile(dir.filePath(u"cat.png"_qs), "a new lesson 1 picture");
    Lesson first = book.lesson(0);
    first.picturePath = dir.filePath(u"cat.png"_qs);
    ASSERT_EQ(book.update(0, first), QStringList());

    const QString stick = dir.filePath(u"stick/春天.dat"_qs);
    ASSERT_EQ(saveBook(order(stick, true), voicer(), encoder, shell).problem, QString());
    const DatabaseFiles saved(stick);
    EXPECT_EQ(bytesOf(saved.picture(u"1"_qs)), "PNG of a new lesson 1 picture") << "the chosen picture wins";
    EXPECT_EQ(bytesOf(saved.picture(u"7"_qs)), "picture 7");
    EXPECT_EQ(bytesOf(saved.voice()), "voice, grown");
    EXPECT_EQ(bytesOf(opened.picture(u"7"_qs)), "picture 7") << "the opened files are only read";

    // Saved into the user's folder as vorda's lessons, no picture goes along: vorda finds its own.
    const QString user = dir.filePath(u"user/zimbrel.dat"_qs);
    ASSERT_EQ(saveBook(order(user, false), voicer(), encoder, shell).problem, QString());
    // book still carries the picture chosen for lesson 1, so only that one is encoded into the
    // user's folder and picture 7 stays behind.
    EXPECT_EQ(QDir(DatabaseFiles(user).pictureFolder()).entryList(QDir::Files), QStringList{u"1.tu"_qs});
}

TEST_F(BookSaveTest, TheFolderIsHeldFromTheVoicingOn) {
    // Another save in the same folder while this one voices (and writes the grown voice file) is refused.
    SavedBook during;
    whileVoicing = [&] {
        // Cleared before the nested save so that no later voicing runs it again.
        whileVoicing = nullptr;
        during = saveBook(order(opened.database(), false), voicer(), encoder, shell);
    };
    ASSERT_EQ(saveBook(order(opened.database(), false), voicer(), encoder, shell).problem, QString());
    EXPECT_EQ(during.problem, savemessage::heldBy(QCoreApplication::applicationName(), QCoreApplication::applicationPid(),
                                                  QSysInfo::machineHostName()));
    // The nested save was refused before it voiced anything, so only the outer save voiced.
    EXPECT_EQ(voicings, 1);

    // A folder held by someone else: nothing is voiced or written.
    const FolderLock other(opened);
    const QByteArray before = bytesOf(opened.database());
    const SavedBook refused = saveBook(order(opened.database(), false), voicer(), encoder, shell);
    EXPECT_FALSE(refused.problem.isEmpty());
    EXPECT_EQ(voicings, 1);
    EXPECT_EQ(bytesOf(opened.database()), before);
}

TEST_F(BookSaveTest, ScratchPairForListening) {
    QTemporaryDir scratch;
    const ScratchPair pair = scratchPair(book, opened.voice(), scratch.path(), voicer());
    ASSERT_EQ(pair.problem, QString());
    EXPECT_EQ(pair.voice, scratch.filePath(u"voice.voc"_qs));
    EXPECT_EQ(bytesOf(pair.voice), "voice, grown");
    LessonBook loaded;
    ASSERT_EQ(loaded.load(pair.database), QString());
    EXPECT_EQ(loaded.count(), book.count());
    // Loading the scratch database finds every lesson voiced.
    EXPECT_TRUE(unvoicedLessons(loaded).isEmpty());

    const ScratchPair failed =
        scratchPair(book, dir.filePath(u"gone.voc"_qs), scratch.path(), voicer());
    EXPECT_EQ(failed.problem, u"无法写入声音文件"_qs);
    // The voicer's message comes back as the problem, with voicing set.
    EXPECT_TRUE(failed.voicing);
}

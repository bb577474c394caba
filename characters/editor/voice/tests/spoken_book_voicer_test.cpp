// A book voiced for saving: a microphone lesson takes its clips from the parent's recordings, a lesson with the
// computer's voice from the speech engine, and every clip lands after the end of the voice file.
#include "SpokenBookVoicer.h"

#include "LessonFiles.h"
#include "LessonText.h"
#include "LessonVoicing.h"
#include "SoundWriter.h"
#include "ToneSpeaker.h"
#include "VoicingProgress.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The tone speaker and the voice file share this rate, so the appender does not need to resample
// the clips.
constexpr int rate = 16000;
// The starting voice file is 20 s of silence, so every new span must begin at or after 20000 ms.
constexpr int voiceMs = 20000;

// A row read into the microphone: 100 ms of quiet, then each character 250 ms of voice and 200 ms of pause.
editor::RowTake spokenRow(int characters) {
    editor::RowTake take;
    const auto quiet = [&take](int ms) { take.samples.insert(take.samples.end(), static_cast<std::size_t>(ms * rate / 1000), 0.0f); };
    quiet(100);
    for (int c = 0; c < characters; ++c) {
        // At first the boundaries hold each character's voice start and end: for three characters,
        // 1600, 5600, 8800, 12800, 16000 and 20000.
        take.boundaries.append(static_cast<int>(take.samples.size()));
        for (int i = 0; i < 250 * rate / 1000; ++i) take.samples.push_back(0.5f * static_cast<float>(std::sin(i * 0.1)));
        take.boundaries.append(static_cast<int>(take.samples.size()));
        quiet(200);
    }
    // One boundary between two characters: the middle of the pause.
    QVector<int> boundaries{take.boundaries.front()};
    // Character c's boundary is halfway between the end of voice c - 1 (index 2c - 1) and the
    // start of voice c (index 2c); three characters give 1600, 7200, 14400 and 20000, and the
    // trailing pause is left out.
    for (int c = 1; c < characters; ++c) boundaries.append((take.boundaries[2 * c - 1] + take.boundaries[2 * c]) / 2);
    boundaries.append(take.boundaries.back());
    take.boundaries = boundaries;
    return take;
}

struct SpokenBookVoicerTest : ::testing::Test {
    QTemporaryDir dir;
    speech::ToneSpeaker speaker{rate};
    editor::LessonVoicing voicing{speaker};
    editor::MicTakes takes;
    editor::SpokenBookVoicer voicer{voicing, takes};
    editor::LessonBook book;
    QString voice;
    QString grown;

    void SetUp() override {
        auto tables = lessons::testing::fixtureTables(true);
        // The last row of the kewen table is dropped before the database is written.
        lessons::testing::findTable(tables, "kewen")->data.rows.pop_back();
        const QString database = dir.filePath(QStringLiteral("zimbrel.dat"));
        lessons::testing::writeSqlite(database.toStdString(), tables);
        ASSERT_EQ(book.load(database), QString());
        voice = dir.filePath(QStringLiteral("voice.voc"));
        // The voice file is a WAV of silence at the test rate.
        ASSERT_EQ(editor::writeSound(voice.toStdString(), editor::SoundWriter::Format::wav, rate,
                                     editor::Samples(rate * voiceMs / 1000, 0)),
                  "");
        grown = dir.filePath(QStringLiteral("grown.voc"));
    }

    // 我的家 to be read anew into the microphone.
    void recordMyHome(bool secondRow) {
        // Lesson 1 is switched to the microphone, and its reading is cleared so that it must be
        // voiced again.
        editor::Lesson home = book.lesson(1);
        home.voice = editor::Lesson::Voice::Microphone;
        home.reading.clear();
        ASSERT_EQ(book.update(1, home), QStringList());
        editor::LessonTakes& mine = takes[QStringLiteral("13")];
        // Each take holds one character per Han character of its row: 3 for the title, 5 and 6 for
        // the two rows, whose punctuation has no slot in the take.
        mine.rows.insert(0, spokenRow(3));
        mine.rows.insert(1, spokenRow(5));
        if (secondRow) mine.rows.insert(2, spokenRow(6));
    }
};

TEST_F(SpokenBookVoicerTest, AMicrophoneLessonReadsFromTheRecordedRowsCutAtTheirBoundaries) {
    recordMyHome(true);
    const editor::BookVoicer::Result result = voicer.voice(book, voice, grown);
    ASSERT_EQ(result.problem, QString());
    EXPECT_TRUE(result.grown);
    EXPECT_TRUE(QFileInfo::exists(grown));
    const QVector<editor::ReadingRecord>& reading = book.lesson(1).reading;
    // 我的家, 我家在山下， and 家里有小花猫。 and the two filler rows.
    ASSERT_EQ(reading.size(), 3 + 6 + 7 + 1 + 1);
    EXPECT_GE(reading.front().span.begin, voiceMs);
    const editor::RowTake title = spokenRow(3);
    for (int k = 0; k < 3; ++k) {
        // Title spans measured from the boundaries: (7200 - 1600) * 1000 / 16000 = 350 ms, then
        // 450 ms, then 350 ms.
        EXPECT_EQ(reading[k].span.end - reading[k].span.begin,
                  (title.boundaries[k + 1] - title.boundaries[k]) * 1000 / rate) << k;
    }
    // The rows follow one another; punctuation takes no time where it stands.
    EXPECT_EQ(reading[3].span.begin, reading[2].span.end);
    EXPECT_EQ(reading[8].word, QStringLiteral("，"));
    // The comma gets a span of length zero, at the point where the previous character's span ends.
    EXPECT_EQ(reading[8].span.begin, reading[8].span.end);
    EXPECT_EQ(reading[8].span.begin, reading[7].span.end);
}

TEST_F(SpokenBookVoicerTest, ARowNotRecordedYetIsNamedAndNothingIsWritten) {
    recordMyHome(false);
    const editor::Lesson before = book.lesson(1);
    const editor::BookVoicer::Result result = voicer.voice(book, voice, grown);
    // Without a take for the last row, voicing names the lesson and the row; no file is left and
    // the lesson is as it was.
    EXPECT_EQ(result.problem, QStringLiteral("课文“我的家”：请先把第2行录下来。"));
    EXPECT_FALSE(result.grown);
    EXPECT_FALSE(QFileInfo::exists(grown));
    EXPECT_EQ(book.lesson(1), before);
}

TEST_F(SpokenBookVoicerTest, ANewCharacterOfAMicrophoneLessonIsTakenFromItsOwnRecording) {
    recordMyHome(true);
    editor::Lesson home = book.lesson(1);
    home.rows[1] = QStringLiteral("家里有小花狗。");
    // The reading is chosen by the character's position in the lesson's full text; 狗 is not yet in
    // the book, so it needs a recording of its own.
    home.chosenReadings.insert(static_cast<int>(home.fullText().indexOf(QStringLiteral("狗"))), QStringLiteral("gǒu"));
    ASSERT_EQ(book.update(1, home), QStringList());
    EXPECT_EQ(voicer.voice(book, voice, grown).problem, QStringLiteral("课文“我的家”：请先把“狗”单独录下来。"));

    // 4000 samples at 16000 Hz is 250 ms, the span length checked below.
    takes[QStringLiteral("13")].characters.insert(QStringLiteral("狗"), std::vector<float>(4000, 0.25f));
    ASSERT_EQ(voicer.voice(book, voice, grown).problem, QString());
    const editor::CharacterRecord* dog = book.character(QStringLiteral("狗"));
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->pinyin, QStringLiteral("gǒu"));
    EXPECT_EQ(dog->span.end - dog->span.begin, 250);
    EXPECT_GE(dog->span.begin, voiceMs);
}

TEST_F(SpokenBookVoicerTest, ALessonWithTheComputersVoiceIsSpokenFromItsPinyin) {
    editor::Lesson boat = book.lesson(0);
    boat.reading.clear();
    ASSERT_EQ(book.update(0, boat), QStringList());
    ASSERT_EQ(voicer.voice(book, voice, grown).problem, QString());
    const QVector<editor::ReadingRecord>& reading = book.lesson(0).reading;
    ASSERT_EQ(reading.size(), 25);
    // Spans only move forward; punctuation may share its begin with the character before it.
    for (int k = 1; k < reading.size(); ++k) EXPECT_GE(reading[k].span.begin, reading[k - 1].span.begin) << k;
    EXPECT_GE(reading.front().span.begin, voiceMs);
    // Nothing needed, nothing appended.
    const QString again = dir.filePath(QStringLiteral("again.voc"));
    // The grown file is used as the current one: every reading is already voiced, so nothing is
    // appended and no file is reported as grown.
    const editor::BookVoicer::Result second = voicer.voice(book, grown, again);
    EXPECT_EQ(second.problem, QString());
    EXPECT_FALSE(second.grown);
}

// 𠀀 (U+20000) in the title of a microphone lesson: one character of the recorded row, with its own span.
TEST_F(SpokenBookVoicerTest, ACharacterOutsideTheBasicPlaneIsOneRecordedCharacter) {
    editor::Lesson home = book.lesson(1);
    home.voice = editor::Lesson::Voice::Microphone;
    home.reading.clear();
    home.name = QStringLiteral("我的𠀀");
    // Position 2 is 𠀀 in the name 我的𠀀: 我 and 的 take positions 0 and 1.
    home.chosenReadings.insert(2, QStringLiteral("qiū"));
    ASSERT_EQ(book.update(1, home), QStringList());
    editor::LessonTakes& mine = takes[QStringLiteral("13")];
    mine.rows.insert(0, spokenRow(3));
    mine.rows.insert(1, spokenRow(5));
    mine.rows.insert(2, spokenRow(6));
    mine.characters.insert(QStringLiteral("𠀀"), std::vector<float>(4000, 0.25f));

    ASSERT_EQ(voicer.voice(book, voice, grown).problem, QString());
    const QVector<editor::ReadingRecord>& reading = book.lesson(1).reading;
    ASSERT_EQ(reading.size(), 3 + 6 + 7 + 1 + 1);
    EXPECT_EQ(reading[2].word, QStringLiteral("𠀀"));
    const editor::RowTake title = spokenRow(3);
    // 𠀀 takes the third character's boundaries: (20000 - 14400) * 1000 / 16000 = 350 ms, so its
    // two UTF-16 units count as one recorded character.
    EXPECT_EQ(reading[2].span.end - reading[2].span.begin, (title.boundaries[3] - title.boundaries[2]) * 1000 / rate);
    EXPECT_EQ(reading[3].word, QStringLiteral("我"));
    ASSERT_NE(book.character(QStringLiteral("𠀀")), nullptr);
}

// Shows each clip and spoken character as it is made, and may stop the voicing.
struct CountingProgress : editor::VoicingProgress {
    // -1 here shows that begin was never called; stopAt at -1 does not stop anything, because the
    // voicer reports counts from 1.
    int steps = -1;
    std::vector<int> done;
    int ended = 0;
    int stopAt = -1;

    void begin(int total) override { steps = total; }
    bool advance(int made) override {
        done.push_back(made);
        // Returning false when made equals stopAt tells the voicer to stop at that step.
        return made != stopAt;
    }
    void end() override { ++ended; }
};

TEST_F(SpokenBookVoicerTest, TheProgressCountsEveryCharacterSpokenAndMayStopTheVoicing) {
    editor::Lesson boat = book.lesson(0);
    boat.reading.clear();
    ASSERT_EQ(book.update(0, boat), QStringList());
    const editor::LessonBook before = book;
    CountingProgress progress;
    editor::SpokenBookVoicer shown{voicing, takes, &progress};

    progress.stopAt = 5;
    EXPECT_EQ(shown.voice(book, voice, grown).problem, editor::voicingStopped());
    // Steps 1 to 5 were reported and no more; end still ran once, no file was left and the lesson
    // is unchanged.
    EXPECT_EQ(progress.done, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(progress.ended, 1);
    EXPECT_FALSE(QFileInfo::exists(grown));
    EXPECT_EQ(book.lesson(0), before.lesson(0));

    progress = CountingProgress();
    ASSERT_EQ(shown.voice(book, voice, grown).problem, QString());
    // 小小的船 and its rows: every Han character of the reading, one step each.
    EXPECT_EQ(progress.steps, editor::LessonVoicing::spokenCount(editor::readingRows(book.lesson(0))));
    ASSERT_FALSE(progress.done.empty());
    EXPECT_EQ(progress.done.back(), progress.steps);
    EXPECT_EQ(progress.ended, 1);

    // Nothing to voice, nothing shown.
    progress = CountingProgress();
    EXPECT_EQ(shown.voice(book, grown, dir.filePath(QStringLiteral("again.voc"))).problem, QString());
    // Nothing needed voicing, so begin and end were never called and the counters keep their
    // starting values.
    EXPECT_EQ(progress.steps, -1);
    EXPECT_EQ(progress.ended, 0);
}

}  // namespace

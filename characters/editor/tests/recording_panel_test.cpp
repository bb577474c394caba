// The parent's own voice: with the microphone chosen, the lesson's rows are recorded one by one and their characters
// placed from the pauses; a missing or silent microphone is told.
#include "editor_fixture.h"

#include "LessonForm.h"
#include "RecordingPanel.h"
#include "WaveformView.h"

#include <QRadioButton>
#include <cmath>

namespace {

// A row read with a pause after each character: 250 ms of voice, 200 ms of quiet.
std::vector<float> spokenRow(int characters) {
    // The recording starts with 1600 silent samples, which is 100 ms at 16000 samples a second
    // (4000 samples make the 250 ms of voice), so the first character does not begin at sample 0.
    std::vector<float> samples(1600, 0.0f);
    for (int c = 0; c < characters; ++c) {
        // A sine stepping 0.1 radian a sample at amplitude 0.5 stands in for a voiced character;
        // only its loudness against the zeros around it matters.
        for (int i = 0; i < 4000; ++i) samples.push_back(0.5f * static_cast<float>(std::sin(i * 0.1)));
        // 3200 zeros make the 200 ms pause, so each character takes 7200 samples; four characters
        // give 1600 + 4 × 7200 = 30400 samples.
        samples.insert(samples.end(), 3200, 0.0f);
    }
    return samples;
}

struct RecordingPanelTest : EditorFixture {
    void chooseMicrophone() {
        // The radio button is chosen the way a keyboard user would: it takes the focus, then
        // Space.
        window->form->micVoice->setFocus();
        key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    }
    void pressRecord() {
        window->recording->record->setFocus();
        key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    }
    QStringList parts() const {
        QStringList texts;
        for (int i = 0; i < window->recording->parts->count(); ++i) texts << window->recording->parts->item(i)->text();
        return texts;
    }
};

TEST_F(RecordingPanelTest, TheMicrophoneShowsTheRowsToRecord) {
    start();
    EXPECT_TRUE(window->recording->isHidden());
    chooseMicrophone();
    EXPECT_EQ(window->state().draft.voice, editor::Lesson::Voice::Microphone);
    EXPECT_FALSE(window->recording->isHidden());
    // Each part starts with ○ until it has a take, then with ✓; the title comes before the text's
    // rows.
    EXPECT_EQ(parts(), (QStringList{QStringLiteral("○ 课题：小小的船"), QStringLiteral("○ 第1行：弯弯的月儿小小的船。"),
                                    QStringLiteral("○ 第2行：小小的船儿两头尖。")}));
}

TEST_F(RecordingPanelTest, ARecordedRowGetsItsCharactersPlacedAndTheLessonIsVoicedAnew) {
    start();
    chooseMicrophone();
    pressRecord();
    ASSERT_TRUE(capture.recording());
    EXPECT_EQ(window->recording->record->text(), QStringLiteral("停止录音"));
    // The title 小小的船 has four characters, so the take is read with four voiced stretches and four
    // pauses.
    capture.hear(spokenRow(4));
    pressRecord();
    EXPECT_FALSE(capture.recording());
    EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('|')).toStdString();
    // Takes are keyed by the lesson's number; row 0 is the title, and 4 characters need 4 + 1
    // boundaries.
    const QVector<int> boundaries = takes[QStringLiteral("1")].rows.value(0).boundaries;
    ASSERT_EQ(boundaries.size(), 5);
    EXPECT_EQ(window->recording->waveform->boundaries(), boundaries);
    // Between the first two characters: in the pause after the first one.
    EXPECT_GT(boundaries[1], 1600 + 4000);
    EXPECT_LT(boundaries[1], 1600 + 4000 + 3200);
    EXPECT_TRUE(parts().front().startsWith(QStringLiteral("✓")));
    EXPECT_EQ(window->undoStack().undoText(), QStringLiteral("录音"));
    EXPECT_TRUE(window->state().book.lesson(0).reading.isEmpty());
}

// One bad microphone: its name for test output, whether capture reports no device, the samples it
// hears, and the message the parent must get.
struct MicrophoneProblem {
    const char* name;
    bool missing;
    std::vector<float> heard;
    const char* message;
};

// Googletest prints a parameter with this, so a failure names the case instead of dumping bytes.
std::ostream& operator<<(std::ostream& out, const MicrophoneProblem& c) { return out << c.name; }

struct MicrophoneProblems : RecordingPanelTest, ::testing::WithParamInterface<MicrophoneProblem> {};

TEST_P(MicrophoneProblems, AreToldAndRecordNothing) {
    start();
    chooseMicrophone();
    capture.setMissing(GetParam().missing);
    pressRecord();
    capture.hear(GetParam().heard);
    // A missing microphone may never start capturing, so Stop is pressed only when capture is
    // running.
    if (capture.recording()) pressRecord();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages().front(), QString::fromUtf8(GetParam().message));
    EXPECT_EQ(shell.messages().front().title, QStringLiteral("录音"));
    // Neither failure may leave a take behind for lesson 1.
    EXPECT_TRUE(takes[QStringLiteral("1")].rows.isEmpty());
    EXPECT_EQ(window->recording->record->text(), QStringLiteral("开始录音"));
}

// The silent case hears one second at 16000 samples a second, all at 0.001, far quieter than the
// 0.5 of the spoken rows.
INSTANTIATE_TEST_SUITE_P(
    Microphones, MicrophoneProblems,
    ::testing::Values(MicrophoneProblem{"no microphone", true, {}, "找不到麦克风。请把麦克风接好，再点录音。"},
                      MicrophoneProblem{"a silent one", false, std::vector<float>(16000, 0.001f),
                                        "没有录到声音。请看看麦克风有没有打开、音量是不是太小，再录一次。"}));

}  // namespace

// The computer's voice comes from the speech helper, a process of its own: while it works, a progress dialog shows
// over the window and the window keeps answering; a helper that hangs is given up after the time limit with a
// message, and "取消" stops the voicing at once. Nothing is saved then, and the edit is kept.
#include "editor_fixture.h"

#include "HelperSpeaker.h"
#include "LessonVoicing.h"
#include "SpokenBookVoicer.h"
#include "VoicingDialog.h"

#include <QProgressDialog>
#include <QTimer>

#include <chrono>

namespace {

using namespace std::chrono_literals;

struct EditorSpeechTest : EditorFixture {
    // A helper that takes every word and never answers.
    void startWithHangingHelper(std::chrono::milliseconds limit) {
        speaker = std::make_unique<editor::HelperSpeaker>(
            QStringLiteral("/bin/sh"), QStringList{QStringLiteral("-c"), QStringLiteral("exec cat > /dev/null")}, limit);
        voicing = std::make_unique<editor::LessonVoicing>(*speaker);
        progress = std::make_unique<editor::VoicingDialog>([this] { speaker->cancel(); });
        spoken = std::make_unique<editor::SpokenBookVoicer>(*voicing, takes, progress.get());
        start(spoken.get());
        progress->setWindow(window.get());
    }

    // The name of 小小的船 changed: its reading has to be spoken anew.
    void changeTheFirstLesson() {
        window->form->name->setFocus();
        key(Qt::Key_End);
        type(QStringLiteral("儿"));
        ASSERT_TRUE(window->draftProblems().isEmpty());
    }

    QByteArray database() const {
        QFile file(vordaFolder.filePath(QStringLiteral("zimbrel.dat")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Looks at the screen while the save waits for the helper; `then` runs there once.
    void whileWaiting(std::function<void(QProgressDialog*)> then) {
        QTimer::singleShot(100, window.get(), [this, then] {
            auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            sawDialog = dialog && dialog->isVisible() && dialog->labelText().startsWith(QStringLiteral("正在生成朗读"));
            then(dialog);
        });
    }

    std::unique_ptr<editor::HelperSpeaker> speaker;
    std::unique_ptr<editor::LessonVoicing> voicing;
    std::unique_ptr<editor::VoicingDialog> progress;
    std::unique_ptr<editor::SpokenBookVoicer> spoken;
    bool sawDialog = false;
};

TEST_F(EditorSpeechTest, AHelperThatHangsIsGivenUpAfterTheLimitWhileTheWindowKeepsAnswering) {
    startWithHangingHelper(500ms);
    changeTheFirstLesson();
    const QByteArray before = database();
    bool painted = false;
    whileWaiting([&](QProgressDialog*) {
        // The window still paints while the helper is waited for.
        window->repaint();
        painted = true;
    });
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(sawDialog);
    EXPECT_TRUE(painted);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("无法生成朗读：课文“小小的船儿”：语音合成在0.5秒内没有完成，已经停止。请再试一次。")});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(database(), before);
    EXPECT_FALSE(window->undoStack().isClean());
    EXPECT_EQ(window->state().draft.name, QStringLiteral("小小的船儿"));
}

TEST_F(EditorSpeechTest, CancelInTheProgressDialogStopsTheVoicingAtOnce) {
    // Only the person can end this wait.
    startWithHangingHelper(600s);
    changeTheFirstLesson();
    const QByteArray before = database();
    whileWaiting([](QProgressDialog* dialog) {
        if (!dialog) return;
        auto* cancel = dialog->findChild<QPushButton*>();
        if (cancel && cancel->text() == QStringLiteral("取消")) QTest::mouseClick(cancel, Qt::LeftButton);
    });
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(sawDialog);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("无法生成朗读：已经取消。")});
    EXPECT_EQ(database(), before);
    EXPECT_FALSE(window->undoStack().isClean());
}

}  // namespace

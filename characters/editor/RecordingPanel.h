#pragma once

#include "MicTakes.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace audio {
class MciControl;
}
namespace ui {
class Shell;
}

namespace editor {

class MicRecorder;
class WaveformView;

// The parent's own voice for a lesson: its reading rows (the title first) and its new characters, each recorded
// from the microphone with one button (press to start, press again to stop). A recorded row shows its waveform
// with the character boundaries placed from the pauses; a drag moves a boundary, a click plays a character.
class RecordingPanel : public QWidget {
    Q_OBJECT
public:
    RecordingPanel(ui::Shell& shell, audio::MciControl& player, MicRecorder& recorder, QWidget* parent = nullptr);

    // The rows and characters of the open lesson, and where its recordings are kept.
    void setLesson(const QStringList& readingRows, const QStringList& characters, LessonTakes* takes);

    QListWidget* parts;
    QPushButton* record;
    QProgressBar* level;
    WaveformView* waveform;

signals:
    // A recording of the lesson was made or changed: the lesson has to be voiced anew.
    void recorded();

private:
    void toggleRecording();
    void finishRecording();
    void showPart();
    void refreshMarks();
    void play(const std::vector<float>& samples, int begin, int end);
    int spokenCount(int row) const;

    ui::Shell& shell_;
    audio::MciControl& player_;
    MicRecorder& recorder_;
    QTimer meter_;
    QTemporaryDir sounds_;
    QStringList rows_;
    QStringList characters_;
    LessonTakes* takes_ = nullptr;
    int recordingPart_ = -1;
};

}  // namespace editor

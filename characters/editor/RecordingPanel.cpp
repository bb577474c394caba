/*
 * Lets the person record, from the microphone, each reading row that has spoken characters and
 * each new character. The takes are stored in the LessonTakes that setLesson receives. The parts
 * list holds rows first, then characters; each item's UserRole holds its row number, or -1 for a
 * character. toggleRecording starts the recorder and locks the list. finishRecording stops it,
 * splits the samples at pauses into the expected number of pieces and stores the take, then
 * refreshes the marks and waveform and emits recorded. Waveform boundary drags are written back to
 * a take, and play requests go through a temporary WAV file to the clip player.
 */
#include "RecordingPanel.h"

#include "LessonText.h"
#include "MciControl.h"
#include "MicRecorder.h"
#include "PauseSplitter.h"
#include "Shell.h"
#include "SoundWriter.h"
#include "Speaking.h"
#include "VoiceSamples.h"
#include "WaveformView.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace editor {

namespace {

const QString title = QStringLiteral("录音");

}  // namespace

RecordingPanel::RecordingPanel(ui::Shell& shell, audio::MciControl& player, MicRecorder& recorder, QWidget* parent)
    : QWidget(parent), shell_(shell), player_(player), recorder_(recorder) {
    parts = new QListWidget(this);
    parts->setObjectName(QStringLiteral("recordingParts"));
    parts->setAccessibleName(QStringLiteral("要录的行和字"));
    parts->setMaximumHeight(150);
    record = new QPushButton(QStringLiteral("开始录音"), this);
    record->setObjectName(QStringLiteral("record"));
    record->setAccessibleName(QStringLiteral("开始录音"));
    level = new QProgressBar(this);
    level->setAccessibleName(QStringLiteral("音量"));
    level->setRange(0, 100);
    level->setTextVisible(false);
    waveform = new WaveformView(this);
    waveform->setAccessibleName(QStringLiteral("波形"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* howTo = new QLabel(QStringLiteral("话筒录音：选一行（每个字之间稍停一下）或一个字，点“开始录音”，读完点“停止录音”。"), this);
    howTo->setWordWrap(true);
    column->addWidget(howTo);
    column->addWidget(parts);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(record);
    buttons->addWidget(level, 1);
    column->addLayout(buttons);
    column->addWidget(waveform);

    // Every 100 ms the recorder's level, multiplied by 100, moves the bar within its 0–100 range.
    meter_.setInterval(100);
    connect(&meter_, &QTimer::timeout, this, [this] { level->setValue(static_cast<int>(recorder_.collect() * 100)); });
    connect(record, &QPushButton::clicked, this, &RecordingPanel::toggleRecording);
    connect(parts, &QListWidget::currentRowChanged, this, [this] { showPart(); });
    connect(waveform, &WaveformView::boundariesChanged, this, [this](const QVector<int>& boundaries) {
        const int row = parts->currentRow();
        // The moved boundaries are stored in the take keyed by the list's current row, then
        // announced, because the lesson's voice has to be made anew. Without takes, or with no
        // take under that key, they are dropped.
        if (!takes_ || row < 0 || row >= rows_.size() || !takes_->rows.contains(row)) return;
        takes_->rows[row].boundaries = boundaries;
        emit recorded();
    });
    connect(waveform, &WaveformView::playRequested, this, [this](int, int begin, int end) {
        const int row = parts->currentRow();
        if (takes_ && takes_->rows.contains(row)) play(takes_->rows[row].samples, begin, end);
    });
}

void RecordingPanel::setLesson(const QStringList& readingRows, const QStringList& characters, LessonTakes* takes) {
    // A recording in progress is finished against the old lesson, its list items and its takes,
    // before they are replaced.
    if (recorder_.recording()) finishRecording();
    rows_ = readingRows;
    characters_ = characters;
    takes_ = takes;
    parts->clear();
    // A row with no spoken characters gets no item, so item indices need not equal row numbers.
    // refreshMarks stores each item's row in UserRole.
    for (int r = 0; r < rows_.size(); ++r)
        if (spokenCount(r) > 0) parts->addItem(QString());
    for (int c = 0; c < characters_.size(); ++c) parts->addItem(QString());
    refreshMarks();
    // The first part is selected, or none when there is nothing to record.
    parts->setCurrentRow(parts->count() > 0 ? 0 : -1);
    showPart();
}

int RecordingPanel::spokenCount(int row) const { return static_cast<int>(spokenCharacters(rows_.value(row)).size()); }

// Walks rows and characters in the same order and with the same skip rule as setLesson, so each
// item lines up with its part. ✓ marks a part that has a take and ○ one that has none. Row 0 is
// labelled as the title; example: row 2 without a take shows "○ 第2行：" followed by its text.
void RecordingPanel::refreshMarks() {
    int item = 0;
    for (int r = 0; r < rows_.size(); ++r) {
        if (spokenCount(r) == 0) continue;
        const bool done = takes_ && takes_->rows.contains(r);
        parts->item(item)->setData(Qt::UserRole, r);
        parts->item(item++)->setText((done ? QStringLiteral("✓ ") : QStringLiteral("○ ")) +
                                     (r == 0 ? QStringLiteral("课题：") : QStringLiteral("第%1行：").arg(r)) + rows_[r]);
    }
    for (const QString& c : characters_) {
        const bool done = takes_ && takes_->characters.contains(c);
        parts->item(item)->setData(Qt::UserRole, -1);
        parts->item(item++)->setText((done ? QStringLiteral("✓ ") : QStringLiteral("○ ")) + QStringLiteral("单字：") + c);
    }
}

void RecordingPanel::showPart() {
    const QListWidgetItem* item = parts->currentItem();
    // A character item or no selection gives -1, so only a recorded row shows a waveform.
    const int row = item ? item->data(Qt::UserRole).toInt() : -1;
    if (takes_ && row >= 0 && takes_->rows.contains(row)) {
        const RowTake& take = takes_->rows[row];
        waveform->setRecording(take.samples, MicRecorder::kSampleRate, spokenCharacters(rows_[row]), take.boundaries);
    } else {
        waveform->setRecording({}, MicRecorder::kSampleRate, {}, {});
    }
}

void RecordingPanel::toggleRecording() {
    if (recorder_.recording()) {
        finishRecording();
        return;
    }
    // Nothing starts without a lesson's takes or a selected part.
    if (!takes_ || !parts->currentItem()) return;
    const QString problem = recorder_.start();
    if (!problem.isEmpty()) {
        shell_.message(problem, title);
        return;
    }
    // The list index is kept so the same item is found again on stop; the list is disabled
    // meanwhile.
    recordingPart_ = parts->currentRow();
    record->setText(QStringLiteral("停止录音"));
    record->setAccessibleName(record->text());
    parts->setEnabled(false);
    meter_.start();
}

void RecordingPanel::finishRecording() {
    meter_.stop();
    level->setValue(0);
    record->setText(QStringLiteral("开始录音"));
    record->setAccessibleName(record->text());
    parts->setEnabled(true);
    const MicRecording recording = recorder_.stop();
    const QListWidgetItem* item = parts->item(recordingPart_);
    // Reset before any early return, so no later stop reuses it.
    recordingPart_ = -1;
    if (!recording.problem.isEmpty()) {
        shell_.message(recording.problem, title);
        return;
    }
    if (!takes_ || !item) return;
    const int row = item->data(Qt::UserRole).toInt();
    // A row expects as many pieces as it has spoken characters, and a single character expects
    // one. Example: a 4-character row asks the splitter for 4 pieces.
    const int count = row >= 0 ? spokenCount(row) : 1;
    const PauseSplit split = PauseSplitter().boundaries(recording.samples, MicRecorder::kSampleRate, count);
    if (!split.problem.isEmpty()) {
        shell_.message(split.problem, title);
        return;
    }
    if (row >= 0) {
        takes_->rows.insert(row, {recording.samples, split.boundaries});
    } else {
        // The character is read back from the item text after the full-width colon; example: "○
        // 单字：学" gives "学".
        const QString character = item->text().section(QStringLiteral("："), 1);
        // Only the samples between the first and last boundaries are kept for a character.
        takes_->characters.insert(character, std::vector<float>(recording.samples.begin() + split.boundaries.front(),
                                                                recording.samples.begin() + split.boundaries.back()));
    }
    refreshMarks();
    showPart();
    emit recorded();
}

void RecordingPanel::play(const std::vector<float>& samples, int begin, int end) {
    const int rate = MicRecorder::kSampleRate;
    const QString path = sounds_.filePath(QStringLiteral("take.wav"));
    // The take is written as a WAV in the panel's temporary folder; a non-empty result from
    // writeSound ends playback there.
    if (!writeSound(QFile::encodeName(path).toStdString(), SoundWriter::Format::wav, rate, samplesFromFloat(samples)).empty())
        return;
    vorda::openvoice(player_, path);
    // Sample positions become milliseconds. Example: at a rate of 16000, sample 8000 starts at 500
    // ms.
    player_.setFrom(begin * 1000 / rate);
    player_.setTo(end * 1000 / rate);
    player_.setCommand("play");
}

}  // namespace editor

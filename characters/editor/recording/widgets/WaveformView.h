#pragma once

#include <QStringList>
#include <QVector>
#include <QWidget>

#include <utility>
#include <vector>

namespace editor {

// The waveform of a recorded row with the boundaries of its characters as handles, each labelled with the character
// that starts there. The parent drags a handle to move a boundary (it stops short of its neighbours, so the
// characters stay in order) and clicks between two handles to hear that character. From the keyboard: Tab to the
// view, Up and Down choose a handle, Left and Right move it by 10 ms (100 ms with Shift), Space or Enter plays the
// character that starts at it. To assistive tools the view is a slider whose value is the place of the chosen handle
// in milliseconds, and its accessible description says which handle that is.
class WaveformView : public QWidget {
    Q_OBJECT
public:
    // Closest two boundaries may come, so that no character is left without sound.
    static constexpr int kShortestSpanMs = 20;
    static constexpr int kStepMs = 10;
    static constexpr int kLongStepMs = 100;

    explicit WaveformView(QWidget* parent = nullptr);

    // Shows a recording of `characters` with characters.size() + 1 boundaries in ascending sample positions;
    // the first handle is chosen.
    void setRecording(std::vector<float> samples, int sampleRate, const QStringList& characters,
                      const QVector<int>& boundaries);
    const QVector<int>& boundaries() const { return boundaries_; }
    int sampleRate() const { return sampleRate_; }
    int selectedBoundary() const { return selected_; }
    // The sample positions a boundary may take: within the recording, kShortestSpanMs short of its neighbours.
    std::pair<int, int> room(int boundary) const;
    // Moves a boundary as near to `sample` as its room allows and tells of it; true when it moved.
    bool moveBoundary(int boundary, int sample);
    // Where a sample position is drawn, in the view's own pixels.
    int xOf(int sample) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A boundary moved, by a drag (once it is let go) or by a key.
    void boundariesChanged(const QVector<int>& boundaries);
    // The parent asked to hear character `character`, samples begin..end.
    void playRequested(int character, int begin, int end);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int sampleAt(int x) const;
    // The handle within reach of x, -1 for none.
    int handleAt(int x) const;
    // The character whose span holds x, -1 for none.
    int characterAt(int x) const;
    // Moves a boundary as near to `sample` as its room allows, without telling; true when it moved.
    bool place(int boundary, int sample);
    void select(int boundary);
    void play(int character);
    void describe();
    QString placeOf(int boundary) const;
    QString timeOf(int sample) const;

    std::vector<float> samples_;
    float peak_ = 0.0f;  // loudest sample, for the height of the drawing
    int sampleRate_ = 16000;
    QStringList characters_;
    QVector<int> boundaries_;
    int selected_ = 0;
    int dragged_ = -1;        // the handle being dragged
    int pressedX_ = -1;       // where a press that may become a click went down, -1 when none
    bool dragMoved_ = false;  // the dragged handle moved since the press
};

}  // namespace editor

/*
 * Draws a recording's waveform with one handle per boundary between characters, and lets the
 * mouse, the keyboard and assistive tools move those handles. Sample positions map to x through
 * xOf and sampleAt, over the width less kSide at each end. place() clamps a boundary into the room
 * between its neighbours, and moveBoundary adds the boundariesChanged signal. A drag places the
 * handle on every move and signals once, on release. A press away from the handles that barely
 * moves asks to hear the character under it. describe() runs after every change of recording,
 * choice or place, so assistive tools follow the chosen handle.
 */
#include "WaveformView.h"

#include "WaveformAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace editor {

namespace {

constexpr int kSide = 10;        // pixels left free at either end, so the end handles can be taken
constexpr int kReach = 6;        // how far from a handle a press still takes it
constexpr int kClickSlack = 4;   // a press that moves less than this before it is let go is a click

}  // namespace

WaveformView::WaveformView(QWidget* parent) : QWidget(parent) {
    // Strong focus lets the view take the focus both by Tab and by a click.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("录音波形"));
    WaveformAccessible::install();
    // Gives the accessible description for a view that has no recording yet.
    describe();
}

void WaveformView::setRecording(std::vector<float> samples, int sampleRate, const QStringList& characters,
                                const QVector<int>& boundaries) {
    samples_ = std::move(samples);
    peak_ = 0.0f;
    for (float sample : samples_)
        peak_ = std::max(peak_, std::abs(sample));
    // The rate is at least 1, because time and room divide by it or scale with it.
    sampleRate_ = std::max(1, sampleRate);
    characters_ = characters;
    boundaries_ = boundaries;
    // A new recording drops the old choice and any drag or press still in progress.
    selected_ = 0;
    dragged_ = -1;
    pressedX_ = -1;
    describe();
    update();
}

QSize WaveformView::sizeHint() const { return {640, 160}; }
QSize WaveformView::minimumSizeHint() const { return {200, 80}; }

int WaveformView::xOf(int sample) const {
    // For example, at width 620 the span is 600 pixels. With 16000 samples, sample 8000 lands at
    // 10 + 300 = 310.
    const int span = std::max(1, width() - 2 * kSide);
    const auto count = std::max<std::size_t>(1, samples_.size());
    return kSide + int(std::lround(double(sample) * span / double(count)));
}

int WaveformView::sampleAt(int x) const {
    const int span = std::max(1, width() - 2 * kSide);
    // The inverse of xOf, clamped to 0 through the sample count, so a handle can reach the very
    // end of the recording.
    const long long sample = std::llround(double(x - kSide) * double(samples_.size()) / span);
    return int(std::clamp<long long>(sample, 0, (long long)samples_.size()));
}

int WaveformView::handleAt(int x) const {
    int nearest = -1;
    // Only a handle within kReach pixels can be taken. Because the comparison is strict, the lower
    // index wins when two handles are equally near.
    int nearestDistance = kReach + 1;
    for (int i = 0; i < boundaries_.size(); ++i) {
        const int distance = std::abs(xOf(boundaries_[i]) - x);
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

int WaveformView::characterAt(int x) const {
    const int sample = sampleAt(x);
    for (int i = 0; i + 1 < boundaries_.size(); ++i) {
        // Spans are half-open, so a sample on the last boundary or outside all spans gives -1.
        if (sample >= boundaries_[i] && sample < boundaries_[i + 1])
            return i;
    }
    return -1;
}

std::pair<int, int> WaveformView::room(int boundary) const {
    // Each handle keeps at least kShortestSpanMs from each neighbour. The first handle may go down
    // to 0 and the last up to the sample count.
    const int shortest = sampleRate_ * kShortestSpanMs / 1000;
    const int low = boundary > 0 ? boundaries_[boundary - 1] + shortest : 0;
    const int high = boundary + 1 < boundaries_.size() ? boundaries_[boundary + 1] - shortest : int(samples_.size());
    return {low, high};
}

bool WaveformView::place(int boundary, int sample) {
    if (boundary < 0 || boundary >= boundaries_.size())
        return false;
    const auto [low, high] = room(boundary);
    // When the neighbours are closer than two shortest spans, there is no room and the handle
    // stays put.
    if (low > high)
        return false;
    const int placed = std::clamp(sample, low, high);
    // An unchanged position returns false, so callers send no signal for it.
    if (placed == boundaries_[boundary])
        return false;
    boundaries_[boundary] = placed;
    describe();
    update();
    return true;
}

bool WaveformView::moveBoundary(int boundary, int sample) {
    if (!place(boundary, sample))
        return false;
    emit boundariesChanged(boundaries_);
    return true;
}

void WaveformView::select(int boundary) {
    // With no boundaries the choice falls back to 0.
    selected_ = std::clamp(boundary, 0, std::max(0, int(boundaries_.size()) - 1));
    describe();
    update();
}

void WaveformView::play(int character) {
    // Only a character with both of its boundaries present can be played.
    if (character >= 0 && character + 1 < boundaries_.size())
        emit playRequested(character, boundaries_[character], boundaries_[character + 1]);
}

QString WaveformView::timeOf(int sample) const {
    return QStringLiteral("%1 秒").arg(double(sample) / sampleRate_, 0, 'f', 2);
}

// The end handle closes the last character; every other one opens the character after it.
QString WaveformView::placeOf(int boundary) const {
    // Boundary i opens character i. The one past the last character closes it.
    if (boundary < characters_.size())
        return QStringLiteral("“%1”的开头").arg(characters_[boundary]);
    if (!characters_.isEmpty())
        return QStringLiteral("“%1”的结尾").arg(characters_.back());
    return {};
}

void WaveformView::describe() {
    // A choice past the boundaries means there is no recording, so no value change is announced.
    if (selected_ >= boundaries_.size()) {
        setAccessibleDescription(QStringLiteral("还没有录音"));
        return;
    }
    setAccessibleDescription(QStringLiteral("第 %1 条分界线，%2，在 %3")
                                 .arg(selected_ + 1)
                                 .arg(placeOf(selected_), timeOf(boundaries_[selected_])));
    // The value event carries milliseconds, the same unit that WaveformAccessible reports.
    QAccessibleValueChangeEvent moved(this, WaveformAccessible::millisecondsOf(*this, boundaries_[selected_]));
    QAccessible::updateAccessibility(&moved);
}

void WaveformView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const int labelHeight = fontMetrics().height() + 6;
    const QRect wave(kSide, labelHeight, width() - 2 * kSide, height() - labelHeight - 4);
    const int middle = wave.center().y();

    // Spans of the characters, every other one shaded.
    for (int i = 0; i + 1 < boundaries_.size(); ++i) {
        if (i % 2 == 1)
            painter.fillRect(QRect(QPoint(xOf(boundaries_[i]), wave.top()),
                                   QPoint(xOf(boundaries_[i + 1]), wave.bottom())),
                             palette().alternateBase());
    }

    // The loudest sample up and down in each column of pixels, the whole recording as high as the view, so that a
    // quiet microphone shows as clearly as a loud one.
    painter.setPen(palette().color(QPalette::Text));
    // The recording's peak fills half the wave's height. The 0.001 floor keeps a silent recording
    // from dividing by zero.
    const double scale = wave.height() / 2 / std::max(peak_, 0.001f);
    const double perPixel = double(samples_.size()) / std::max(1, wave.width());
    for (int column = 0; column < wave.width() && !samples_.empty(); ++column) {
        const auto begin = std::size_t(column * perPixel);
        // Each column covers at least one sample. When there are fewer samples than columns,
        // neighbouring columns share a sample.
        const auto end = std::min(samples_.size(), std::max(begin + 1, std::size_t((column + 1) * perPixel)));
        // Both start at 0, so every column's line reaches the middle.
        float low = 0.0f;
        float high = 0.0f;
        for (std::size_t i = begin; i < end; ++i) {
            low = std::min(low, samples_[i]);
            high = std::max(high, samples_[i]);
        }
        painter.drawLine(wave.left() + column, middle - int(high * scale), wave.left() + column,
                         middle - int(low * scale));
    }

    // The handles, each with the character it opens above the waveform.
    for (int i = 0; i < boundaries_.size(); ++i) {
        const int x = xOf(boundaries_[i]);
        const bool chosen = i == selected_;
        const QColor colour = chosen ? palette().color(QPalette::Highlight) : QColor(200, 60, 40);
        painter.setPen(QPen(colour, chosen ? 3 : 2));
        painter.drawLine(x, 2, x, height() - 2);
        if (i < characters_.size()) {
            const QRect label(x + 3, 2, fontMetrics().horizontalAdvance(characters_[i]) + 6, labelHeight - 4);
            painter.fillRect(label, colour);
            painter.setPen(chosen ? palette().color(QPalette::HighlightedText) : QColor(Qt::white));
            painter.drawText(label, Qt::AlignCenter, characters_[i]);
        }
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void WaveformView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const int x = event->position().toPoint().x();
    dragged_ = handleAt(x);
    dragMoved_ = false;
    // A press counts as a possible click only when it missed every handle.
    pressedX_ = dragged_ < 0 ? x : -1;
    // A pressed handle becomes the chosen one at once, before any move.
    if (dragged_ >= 0)
        select(dragged_);
}

void WaveformView::mouseMoveEvent(QMouseEvent* event) {
    if (dragged_ >= 0 && (event->buttons() & Qt::LeftButton))
        dragMoved_ = place(dragged_, sampleAt(event->position().toPoint().x())) || dragMoved_;
}

void WaveformView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const int x = event->position().toPoint().x();
    if (dragged_ >= 0) {
        // The handle is placed once more at the release, so a drag with no move events still
        // counts.
        dragMoved_ = place(dragged_, sampleAt(x)) || dragMoved_;
        if (dragMoved_)
            emit boundariesChanged(boundaries_);
    } else if (pressedX_ >= 0 && std::abs(x - pressedX_) < kClickSlack) {
        play(characterAt(x));
    }
    // The next press starts with no drag or press in progress.
    dragged_ = -1;
    pressedX_ = -1;
}

void WaveformView::keyPressEvent(QKeyEvent* event) {
    // Without boundaries the view uses no keys and passes them all on.
    if (boundaries_.isEmpty())
        return QWidget::keyPressEvent(event);
    // The step is in samples; for example, at 16000 Hz 10 ms is 160 samples.
    const int step = sampleRate_ * (event->modifiers() & Qt::ShiftModifier ? kLongStepMs : kStepMs) / 1000;
    switch (event->key()) {
    case Qt::Key_Up:
        select(selected_ - 1);
        break;
    case Qt::Key_Down:
        select(selected_ + 1);
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        moveBoundary(selected_, boundaries_[selected_] + (event->key() == Qt::Key_Left ? -step : step));
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The end handle has no character after it, so it plays the last character, which ends at
        // that handle.
        play(std::min(selected_, int(boundaries_.size()) - 2));
        break;
    default:
        // Keys the view does not use go on to QWidget, so they can still reach other widgets.
        return QWidget::keyPressEvent(event);
    }
}

}  // namespace editor

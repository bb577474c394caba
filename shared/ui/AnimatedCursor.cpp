/*
 * Turns decoded animation frames into cursors and swaps the widget's cursor from a single-shot
 * timer, one step at a time. The event filter starts the timer when the pointer enters the widget,
 * and stops it when the pointer leaves or the widget hides. restore, which the destructor also
 * calls, stops everything for good and puts back the widget's earlier cursor. step_, pointerOver_
 * and restored_ are the shared state that show, advance and the filter all check.
 */
#include "AnimatedCursor.h"

#include <QEvent>
#include <QPixmap>

namespace ui {

AnimatedCursor::AnimatedCursor(QWidget* widget, const std::vector<AniFrame>& frames, QObject* parent)
    : QObject(parent), widget_(widget) {
    for (const AniFrame& frame : frames) {
        cursors_.emplace_back(QPixmap::fromImage(frame.image), frame.hotSpot.x(), frame.hotSpot.y());
        // Integer conversion from jiffies to milliseconds: 1 jiffy becomes 16 ms and 6 jiffies
        // become 100 ms.
        stepMs_.push_back(frame.jiffies * 1000 / 60);
    }
    // With no frames, a single arrow step keeps cursors_[step_] valid, and because there is only
    // one step, show never starts the timer.
    if (cursors_.empty()) {
        cursors_.emplace_back(Qt::ArrowCursor);
        stepMs_.push_back(0);
    }
    if (widget_) {
        // Recording whether the widget had a cursor of its own lets restore unset the cursor
        // instead of pinning a copy of the one it inherited.
        hadCursor_ = widget_->testAttribute(Qt::WA_SetCursor);
        previous_ = widget_->cursor();
        pointerOver_ = widget_->underMouse();
        widget_->installEventFilter(this);
    }
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &AnimatedCursor::advance);
    show();
}

AnimatedCursor::~AnimatedCursor() { restore(); }

std::unique_ptr<AnimatedCursor> AnimatedCursor::fromFile(QWidget* widget, const QString& path, QObject* parent) {
    const auto frames = readAniFile(path);
    if (!frames || frames->empty())
        return nullptr;
    return std::make_unique<AnimatedCursor>(widget, *frames, parent);
}

void AnimatedCursor::show() {
    if (!widget_ || restored_)
        return;
    widget_->setCursor(cursors_[step_]);
    // The timer is restarted at each step, so every step runs for its own duration.
    if (cursors_.size() > 1 && pointerOver_)
        timer_.start(stepMs_[step_]);
}

bool AnimatedCursor::eventFilter(QObject* watched, QEvent* event) {
    if (watched != widget_)
        return false;
    // Ignoring a repeated Enter while the pointer is already over the widget avoids restarting a
    // step that is still running.
    if (event->type() == QEvent::Enter && !pointerOver_) {
        pointerOver_ = true;
        show();
    } else if (event->type() == QEvent::Leave || event->type() == QEvent::Hide) {
        pointerOver_ = false;
        timer_.stop();
    }
    return false;
}

void AnimatedCursor::advance() {
    if (restored_)
        return;
    step_ = (step_ + 1) % cursors_.size();
    show();
}

// Runs only once. widget_ is a QPointer, so if the widget is already gone it reads null and only
// the timer is stopped.
void AnimatedCursor::restore() {
    if (restored_)
        return;
    restored_ = true;
    timer_.stop();
    if (!widget_)
        return;
    widget_->removeEventFilter(this);
    if (hadCursor_)
        widget_->setCursor(previous_);
    else
        widget_->unsetCursor();
}

}  // namespace ui

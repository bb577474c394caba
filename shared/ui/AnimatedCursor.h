#pragma once

#include "AniCursor.h"

#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

namespace ui {

// Shows an animated pointer over a widget (and its children that have no pointer of their own): each step's
// picture for its number of jiffies, round and round. The steps only turn while the pointer is over the widget,
// the only place they can be seen, so an idle program is not woken for them. Restoring, or destroying this
// object, gives the widget back the pointer it had before.
class AnimatedCursor : public QObject {
    Q_OBJECT

public:
    // `frames` must not be empty.
    AnimatedCursor(QWidget* widget, const std::vector<AniFrame>& frames, QObject* parent = nullptr);
    ~AnimatedCursor() override;

    // The animated pointer of an .ani file on the widget, or nothing (and the widget keeps its pointer) when the
    // file is missing or damaged.
    static std::unique_ptr<AnimatedCursor> fromFile(QWidget* widget, const QString& path, QObject* parent = nullptr);

    void restore();

    int step() const { return static_cast<int>(step_); }
    int stepCount() const { return static_cast<int>(cursors_.size()); }
    // Milliseconds the current step shows (a jiffy is 1/60 s).
    int stepMs() const { return stepMs_[step_]; }
    bool running() const { return timer_.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // Shows the next step; the timer calls it when the current step's time is up.
    void advance();

private:
    void show();

    QPointer<QWidget> widget_;
    std::vector<QCursor> cursors_;
    std::vector<int> stepMs_;
    std::size_t step_ = 0;
    QTimer timer_;
    bool hadCursor_ = false;
    QCursor previous_;
    bool restored_ = false;
    bool pointerOver_ = false;
};

}  // namespace ui

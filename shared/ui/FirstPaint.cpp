/*
 * A watcher object, made a child of the window, filters the window's events. At the first Paint
 * event it removes itself, queues the callback with a zero-delay timer that uses the window as its
 * context, and schedules its own deletion. As a child of the window it is destroyed with it if the
 * window is never painted.
 */
#include "FirstPaint.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* window, std::function<void()> then) : QObject(window), then_(std::move(then)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued behind the paint, which reaches the screen before the loop turns again.
            QTimer::singleShot(0, parent(), std::move(then_));
            deleteLater();
        }
        // Returns false, so the paint itself still goes through.
        return false;
    }

private:
    std::function<void()> then_;
};

}  // namespace

void afterFirstPaint(QWidget* window, std::function<void()> then) { new FirstPaintWatch(window, std::move(then)); }

}  // namespace ui

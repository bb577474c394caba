/*
 * Implements the test shell over a virtual clock. wait() moves the clock on and runs timed work in
 * time order as each moment is reached, while pump() handles real Qt events and then the work
 * queued for it. Waits, messages, keys and pumps are logged for tests, and clearLog empties those
 * logs but keeps the clock and the quit count.
 */
#include "FakeShell.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace ui {

void FakeShell::pump() {
    ++pumps_;
    QCoreApplication::processEvents();
    // Takes the whole queue first, so work queued while it runs is left for the next pump.
    auto work = std::move(pending_);
    pending_.clear();
    for (auto& w : work) w();
}

void FakeShell::wait(int ms) {
    waits_.push_back(ms);
    if (ms > 0) advanceTo(now_ + ms);
}

void FakeShell::atTime(long long time, std::function<void()> work) {
    // upper_bound puts new work after any already set for the same time, so equal times run in the
    // order they were given.
    auto later = std::upper_bound(timed_.begin(), timed_.end(), time,
                                  [](long long t, const auto& entry) { return t < entry.first; });
    timed_.insert(later, {time, std::move(work)});
}

void FakeShell::advanceTo(long long time) {
    while (!timed_.empty() && timed_.front().first <= time) {
        auto [at, work] = std::move(timed_.front());
        timed_.erase(timed_.begin());
        // max keeps the clock from going back when work was set for a moment already passed.
        now_ = std::max(now_, at);
        work();
    }
    now_ = std::max(now_, time);
}

bool FakeShell::runNextTimed() {
    if (timed_.empty()) return false;
    advanceTo(timed_.front().first);
    return true;
}

void FakeShell::message(const QString& text, const QString& title) {
    messages_.push_back({text, title});
    // exchange clears the handler before calling it, so a message shown from inside it does not
    // run it again.
    if (onMessage_) std::exchange(onMessage_, nullptr)();
}

bool FakeShell::fileExists(const QString& path) const { return QFileInfo(path).isFile(); }

void FakeShell::sendKey(Qt::Key key, bool press) {
    keys_.push_back({key, press, now_});
    QWidget* target = QApplication::focusWidget();
    if (!target) return;
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &event);
}

void FakeShell::clearLog() {
    waits_.clear();
    messages_.clear();
    keys_.clear();
    pumps_ = 0;
}

}  // namespace ui

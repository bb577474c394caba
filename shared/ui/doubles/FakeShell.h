#pragma once

#include "Shell.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace ui {

// Test double of the shell: waits advance a virtual clock, messages are logged instead of shown, the screen
// is whatever the test sets. Work queued with atPump() runs inside the next pump(), the way a click queued
// during a speech runs between two clips. Work set with atTime() runs inside the wait() that reaches its virtual
// time, the way a person acts while the program blocks; what it queues is handled by the next pump().
class FakeShell : public Shell {
public:
    struct Message {
        QString text;
        QString title;
    };
    struct Key {
        Qt::Key key;
        bool press;
        long long at;
    };

    void pump() override;
    void wait(int ms) override;
    void message(const QString& text, const QString& title) override;
    QSize screenTwips() const override { return screen_; }
    double twipsPerPixel() const override { return 15.0; }
    QString programFolder() const override { return folder_; }
    QString userDataFolder() const override { return userFolder_; }
    bool fileExists(const QString& path) const override;
    void sendKey(Qt::Key key, bool press) override;
    void quit() override { ++quits_; }

    void setScreenTwips(QSize size) { screen_ = size; }
    void setProgramFolder(const QString& folder) { folder_ = folder; }
    // None unless a test sets one.
    void setUserDataFolder(const QString& folder) { userFolder_ = folder; }
    void atPump(std::function<void()> work) { pending_.push_back(std::move(work)); }
    // Work for a moment of the virtual clock: it runs inside the wait that passes that moment, with the clock
    // standing there, the way input arrives while a handler is blocked in a wait.
    void atTime(long long time, std::function<void()> work);
    // Moves the clock on to the next timed work and runs it, as if the program sat idle until then; false when
    // there is none.
    bool runNextTimed();
    // Runs once inside the message box, as if the user acted while it was open.
    void onMessage(std::function<void()> work) { onMessage_ = std::move(work); }

    long long now() const { return now_; }
    const std::vector<int>& waits() const { return waits_; }
    const std::vector<Message>& messages() const { return messages_; }
    const std::vector<Key>& keys() const { return keys_; }
    int pumps() const { return pumps_; }
    int quits() const { return quits_; }
    void clearLog();

private:
    void advanceTo(long long time);

    QSize screen_{15360, 11520};
    QString folder_;
    QString userFolder_;
    long long now_ = 0;
    std::vector<int> waits_;
    std::vector<Message> messages_;
    std::vector<Key> keys_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::pair<long long, std::function<void()>>> timed_;
    std::function<void()> onMessage_;
    int pumps_ = 0;
    int quits_ = 0;
};

}  // namespace ui

/*
 * Implements Shell on Qt: pumping and timed waits of the event loop, message boxes, screen size in
 * twips, the program and user data folders, synthetic key events and quitting.
 */
#include "QtShell.h"

#include "MessageBox.h"
#include "UserDataFolder.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace ui {

QtShell::QtShell(const QString& program)
    : userFolder_(ui::userDataFolder(qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath(), program)) {}

void QtShell::pump() {
    // Input held back during a wait is only delivered once the dispatcher has been woken.
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
    QCoreApplication::processEvents();
}

// A nested loop that excludes user input, so keys and clicks arriving during the wait are held
// back until a later pump. The precise timer keeps short waits close to their length.
void QtShell::wait(int ms) {
    if (ms <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtShell::message(const QString& text, const QString& title) {
    showMessage(QApplication::activeWindow(), text, title);
}

QSize QtShell::screenTwips() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, the size falls back to 15360 by 11520 twips.
    if (!screen) return {15360, 11520};
    const QSize px = screen->size();
    const double perPixel = twipsPerPixel();
    // Pixels times twips per pixel: at 96 dpi there are 15 twips per pixel, so 1024 by 768 gives
    // 15360 by 11520.
    return {static_cast<int>(px.width() * perPixel), static_cast<int>(px.height() * perPixel)};
}

double QtShell::twipsPerPixel() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // A dpi of zero or less is treated as 96.
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

QString QtShell::programFolder() const {
    const QString folder = QCoreApplication::applicationDirPath();
    const QString data = folder + QStringLiteral("/data");
    return QFileInfo(data).isDir() ? data : folder;
}

bool QtShell::fileExists(const QString& path) const { return QFileInfo(path).isFile(); }

void QtShell::sendKey(Qt::Key key, bool press) {
    QWidget* target = QApplication::focusWidget();
    if (!target) return;
    // Only Space carries text (" "), so widgets that read the key's text see a character; other
    // keys carry none. The event is posted to the focused widget, and it is dropped when nothing
    // has focus.
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QCoreApplication::postEvent(
        target, new QKeyEvent(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, text));
}

// Ends the event loop with exit code 0.
void QtShell::quit() { QCoreApplication::exit(0); }

}  // namespace ui

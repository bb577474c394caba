/*
 * Turns SIGTERM, SIGINT and SIGHUP into a quit of the event loop. The handler writes one byte into
 * one end of a socket pair, and a notifier on the other end drains the byte inside the event loop
 * and calls quit there.
 */
#include "QuitOnSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace ui {

namespace {

// The writing end of the pair that carries a signal from its handler into the event loop.
int signalWriter = -1;

// The handler does nothing but a write, which is allowed in a signal handler. If the non-blocking
// socket is full, the byte is dropped, since one pending byte is enough to quit.
void forwardSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalWriter, &byte, 1);
}

}  // namespace

void quitOnSignals(QCoreApplication& app) {
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pair) != 0) return;
    signalWriter = pair[0];
    auto* notifier = new QSocketNotifier(pair[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [reader = pair[1]] {
        char byte;
        // The reader is non-blocking, so this loop empties every byte queued by repeated signals
        // and then stops.
        while (::read(reader, &byte, 1) > 0) {
        }
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

}  // namespace ui

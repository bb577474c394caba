// A second program on the store, for the tests that need two processes:
//   progress_store_child <store> <events> <pause ms>
// records kalvo problems numbered 0, 1, … (the number in `first`), a pause apart, and prints each number once
// record() has returned. It exits with 1 when the store told it anything.
#include "SqliteProgressLog.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    QCoreApplication app(argc, argv);
    progress::SystemClock clock;
    progress::SqliteProgressLog log(QString::fromLocal8Bit(argv[1]), clock);
    const int events = std::atoi(argv[2]);
    const int pauseMs = std::atoi(argv[3]);
    for (int i = 0; i < events; ++i) {
        log.record(progress::ProblemAsked{progress::Operation::Add, i, 0, 0, 10});
        std::printf("%d\n", i);
        std::fflush(stdout);
        if (i % 10 == 0) log.read(progress::Kind::Problems, {clock.now() - 1000, clock.now() + 1});
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
    log.flush();
    return log.takeNotice() ? 1 : 0;
}

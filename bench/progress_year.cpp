// Writes a store holding a simulated child's year of practice (see SimulatedYear.h), for the parents' window's
// pictures and for trying the window by hand:
//   progress_year STORE [--days N] [--seed S]
// The store must not exist yet. Prints the number of events, the last day and the store's size.
#include "BenchFigures.h"
#include "SimulatedYear.h"
#include "SqliteProgressLog.h"

#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: progress_year STORE [--days N] [--seed S]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (QFileInfo::exists(path)) {
        std::fprintf(stderr, "%s exists already\n", argv[1]);
        return 2;
    }
    progress::YearOptions options;
    options.practiceDays = bench::argument(argc, argv, "--days", options.practiceDays);
    options.seed = static_cast<std::uint64_t>(bench::argument(argc, argv, "--seed", static_cast<int>(options.seed)));
    progress::VirtualClock clock(QDateTime(options.firstDay, QTime(0, 0), Qt::OffsetFromUTC, 8 * 3600));
    std::size_t events = 0;
    {
        progress::SqliteProgressLog log(path, clock);
        events = progress::simulateYear(log, clock, options);
        log.flush();
        if (const auto notice = log.takeNotice()) {
            std::fprintf(stderr, "%s\n", notice->toUtf8().constData());
            return 1;
        }
    }
    std::printf("%zu events up to %s, %.1f MB\n", events,
                clock.dayOf(clock.now()).toString(Qt::ISODate).toUtf8().constData(),
                static_cast<double>(QFileInfo(path).size()) / 1e6);
    return 0;
}

// The progress store's costs:
//   - what recording an event costs the caller (the window thread), 10,000 events one after another and 2,000 at
//     a child's fastest pace, one every 2 ms, on a fresh store;
//   - a simulated year (300 days of 40 minutes, see SimulatedYear.h) written into a store: its events and its size
//     on disk;
//   - on that year: opening the store and reading the parents' window's first page (eight weeks), the start of
//     vorda's review (every quiz answer, the memories, what is due) and of kalvo's "多练不熟的题" (every check, the
//     facts' memories), each the median of several runs, every run on a newly opened store.
//   progress_bench [--events N] [--days D] [--runs R]
#include "BenchFigures.h"
#include "CharacterMemory.h"
#include "FactMemory.h"
#include "ParentsOverview.h"
#include "ReviewSchedule.h"
#include "SimulatedYear.h"
#include "SqliteProgressLog.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <functional>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

progress::Event eventNumber(int i) {
    switch (i % 4) {
        case 0:
            return progress::ProblemAsked{progress::Operation::Add, i % 11, i % 7, 0, 10};
        case 1:
            return progress::AnswerChecked{
                progress::Operation::Add, i % 11, i % 7, QString::number(i % 18), true, 2100, 1};
        case 2:
            return progress::QuizAnswered{3, "鸟", {"鸟", "鱼", "虫"}, "鸟", true, 1800};
        default:
            return progress::ReadAloud{3, progress::Reading::Row, "小鸟在树上唱歌"};
    }
}

void recordingCost(const QString& folder, int events, std::chrono::microseconds pause, const char* what) {
    progress::SystemClock clock;
    progress::SqliteProgressLog log(folder + "/record.db", clock);
    log.flush();  // opened
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(events));
    for (int i = 0; i < events; ++i) {
        const progress::Event e = eventNumber(i);
        const auto before = Clock::now();
        log.record(e);
        ms.push_back(bench::millisecondsBetween(before, Clock::now()));
        if (pause.count()) std::this_thread::sleep_for(pause);
    }
    const auto before = Clock::now();
    log.flush();
    std::printf("  %-34s median %.4f ms, p99 %.4f ms, max %.3f ms; stored %.0f ms after the last\n", what,
                bench::percentile(ms, 0.5), bench::percentile(ms, 0.99), bench::percentile(ms, 1.0),
                bench::millisecondsBetween(before, Clock::now()));
}

// The processor time of the whole process (every thread), in ms.
double processorMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Timing {
    double wallMs = 0;
    double processorMs = 0;
};

// The medians of the time that runs take, and of the processor time they use (which a busy machine does not
// stretch).
Timing median(int runs, const std::function<void()>& run) {
    std::vector<double> wall, processor;
    for (int i = 0; i < runs; ++i) {
        const auto before = Clock::now();
        const double cpuBefore = processorMs();
        run();
        processor.push_back(processorMs() - cpuBefore);
        wall.push_back(bench::millisecondsBetween(before, Clock::now()));
    }
    return {bench::percentile(wall, 0.5), bench::percentile(processor, 0.5)};
}

double megabytes(const QString& path) {
    qint64 bytes = 0;
    for (const char* suffix : {"", "-wal", "-shm"}) bytes += QFileInfo(path + suffix).size();
    return static_cast<double>(bytes) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    const int events = bench::argument(argc, argv, "--events", 10'000);
    const int runs = bench::argument(argc, argv, "--runs", 5);
    QTemporaryDir dir;

    std::printf("Recording an event, cost to the caller:\n");
    recordingCost(dir.path(), events, std::chrono::microseconds(0), "one after another");
    recordingCost(dir.path(), events / 5, std::chrono::microseconds(2000), "one every 2 ms");

    progress::YearOptions options;
    options.practiceDays = bench::argument(argc, argv, "--days", options.practiceDays);
    const QString year = dir.filePath("year.db");
    progress::VirtualClock clock(QDateTime(options.firstDay, QTime(0, 0), Qt::OffsetFromUTC, 8 * 3600));
    std::size_t recorded = 0;
    const Timing write = median(1, [&] {
        progress::SqliteProgressLog log(year, clock);
        recorded = progress::simulateYear(log, clock, options);
    });
    clock.advanceDays(0.25);  // the next morning
    std::printf("\nA simulated year: %d days of %d minutes, %zu events, written in %.1f s\n", options.practiceDays,
                options.minutesPerDay, recorded, write.wallMs / 1000);
    std::printf("  store on disk %.1f MB (%.1f bytes an event)\n", megabytes(year),
                megabytes(year) * 1e6 / static_cast<double>(recorded));

    const auto lessons = progress::builtInLessons();
    progress::Overview overview;
    const Timing firstPage = median(runs, [&] {
        progress::SqliteProgressLog log(year, clock);
        overview = progress::readOverview(log, 8, lessons);
    });
    std::size_t due = 0;
    const Timing review = median(runs, [&] {
        progress::SqliteProgressLog log(year, clock);
        const auto memories =
            progress::CharacterMemories::fromAnswers(log.read(progress::Kind::QuizAnswers).quizAnswers);
        due = progress::charactersDue(memories, clock.now()).size();
    });
    std::size_t facts = 0;
    const Timing practice = median(runs, [&] {
        progress::SqliteProgressLog log(year, clock);
        facts = progress::factMemories(log.read(progress::Kind::Checks).checks).size();
    });
    const Timing opening = median(runs, [&] {
        progress::SqliteProgressLog log(year, clock);
        log.flush();
    });
    std::printf("\nOn that year (medians of %d, each on a newly opened store):\n", runs);
    std::printf("  opening the store (checked)          %6.1f ms, processor %6.1f ms\n", opening.wallMs,
                opening.processorMs);
    std::printf(
        "  the parents' window's first page     %6.1f ms, processor %6.1f ms (%zu days, %zu lessons, %zu due)\n",
        firstPage.wallMs, firstPage.processorMs, overview.practice.size(), overview.lessons.size(),
        overview.due.size());
    std::printf("  vorda's review: memories and due     %6.1f ms, processor %6.1f ms (%zu due)\n", review.wallMs,
                review.processorMs, due);
    std::printf("  kalvo's facts: memories              %6.1f ms, processor %6.1f ms (%zu facts)\n", practice.wallMs,
                practice.processorMs, facts);
    std::printf("  peak memory %ld kB\n", bench::peakResidentKb());
    return 0;
}

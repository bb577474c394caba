// vorda's stroke table and matcher: opening the table, finding a character's strokes (read from the file and
// checked), and judging a child's drawn stroke against a character. Each is timed on the clock and in the
// processor time of the thread, which a busy machine's other work does not add to.
//   stroke_table_bench <strokes.dat> <lessons.txt>
#include "BenchFigures.h"
#include "ChildStrokes.h"
#include "LessonCharacters.h"
#include "StrokeTable.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>

namespace {

double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Clock and processor milliseconds of repeated runs of one step.
struct Timings {
    std::vector<double> clock;
    std::vector<double> processor;

    template <typename Step>
    void time(Step&& step) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadMs();
        step();
        processor.push_back(threadMs() - cpuStart);
        clock.push_back(bench::millisecondsBetween(start, std::chrono::steady_clock::now()));
    }

    void report(const char* what) const {
        std::printf("  %s (%zu)\n", what, clock.size());
        std::printf("    clock      median %8.4f ms  p99 %8.4f ms  max %8.4f ms\n", bench::percentile(clock, 0.5),
                    bench::percentile(clock, 0.99), bench::percentile(clock, 1.0));
        std::printf("    processor  median %8.4f ms  p99 %8.4f ms  max %8.4f ms\n", bench::percentile(processor, 0.5),
                    bench::percentile(processor, 0.99), bench::percentile(processor, 1.0));
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: stroke_table_bench <strokes.dat> <lessons.txt>\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);

    Timings opening;
    for (int k = 0; k < 50; ++k) {
        bool open = false;
        opening.time([&] { open = strokes::StrokeTable::open(path).isOpen(); });
        if (!open) {
            std::fprintf(stderr, "%s\n", qPrintable(strokes::StrokeTable::open(path).error()));
            return 1;
        }
    }
    opening.report("open the table (header and index read and checked)");

    const strokes::StrokeTable table = strokes::StrokeTable::open(path);
    Timings finding;
    std::vector<strokes::CharacterStrokes> lessonStrokes;
    for (const char32_t c : strokes::fixtures::lessonCharacters(QString::fromLocal8Bit(argv[2])))
        finding.time([&] { lessonStrokes.push_back(table.find(c).strokes); });
    finding.report("find a character of the default lessons (record read, checked, strokes named)");
    Timings everyCharacter;
    for (int i = 0; i < table.characterCount(); ++i) everyCharacter.time([&] { table.find(table.characterAt(i)); });
    everyCharacter.report("find every character of the table");

    std::mt19937 random(5);
    Timings judging;
    for (const strokes::CharacterStrokes& c : lessonStrokes) {
        std::vector<bool> written(c.strokes.size(), false);
        for (std::size_t i = 0; i < c.strokes.size(); ++i) {
            const strokes::DrawnStroke drawn =
                strokes::fixtures::childStroke(c.strokes[i].median, strokes::fixtures::moderateNoise(), random);
            judging.time([&] { strokes::judgeStroke(drawn, c, int(i), written); });
            written[i] = true;
        }
    }
    judging.report("judge a child's stroke against its character (every stroke of the default lessons)");
    return 0;
}

/*
 * Builds the parents' arithmetic figures. arithmeticTrend buckets first tries by the day index
 * DayBoundaries gives their time, grouped into periods and then by operation, and emits only the
 * buckets that are not empty. factGrid fills a square of NotSeen cells with the levels of the
 * in-range facts of one operation.
 */
#include "ArithmeticReport.h"

#include <algorithm>
#include <array>

namespace progress {

namespace {

constexpr int operationCount = 4;

// Reorders values in place and returns the element at index size / 2, so an even count gives the
// upper of the two middles: 4, 9, 1, 7 gives 7.
int median(std::vector<int>& values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace

std::vector<OperationPeriod> arithmeticTrend(const std::vector<Stamped<AnswerChecked>>& checks, const Clock& clock,
                                             QDate first, QDate last, int daysPerPeriod) {
    daysPerPeriod = std::max(1, daysPerPeriod);
    const DayBoundaries days(clock, first, last);
    // This is ceiling division: 10 days in periods of 7 gives 2 periods, and the second holds days
    // 7 to 9 of the range.
    const int periods = (days.dayCount() + daysPerPeriod - 1) / daysPerPeriod;
    struct Tally {
        int right = 0;
        std::vector<int> ms;
    };
    std::vector<std::array<Tally, operationCount>> tallies(static_cast<std::size_t>(std::max(0, periods)));
    for (const auto& c : checks) {
        if (c.event.attempt != 1) continue;
        const int day = days.indexOf(c.at);
        if (day < 0) continue;
        Tally& t = tallies[static_cast<std::size_t>(day / daysPerPeriod)][static_cast<std::size_t>(c.event.operation)];
        t.right += c.event.right ? 1 : 0;
        t.ms.push_back(c.event.ms);
    }
    std::vector<OperationPeriod> out;
    for (std::size_t p = 0; p < tallies.size(); ++p)
        for (int op = 0; op < operationCount; ++op) {
            Tally& t = tallies[p][static_cast<std::size_t>(op)];
            if (t.ms.empty()) continue;
            out.push_back({first.addDays(static_cast<qint64>(p) * daysPerPeriod), static_cast<Operation>(op),
                           static_cast<int>(t.ms.size()), t.right, median(t.ms)});
        }
    return out;
}

FactGrid factGrid(const FactMemories& memories, FactOperation operation, int largest) {
    FactGrid grid{operation, largest, {}};
    const int side = largest + 1;
    grid.levels.assign(static_cast<std::size_t>(side * side), FactLevel::NotSeen);
    for (const auto& [fact, memory] : memories) {
        if (fact.operation != operation || fact.a < 0 || fact.b < 0 || fact.a > largest || fact.b > largest) continue;
        // A fact a, b lands at a * side + b. With largest 10, the fact 3, 4 fills cell 37 and,
        // unless subtracting, cell 47 as well; when both orders are stored, the later one in the
        // iteration wins.
        grid.levels[static_cast<std::size_t>(fact.a * side + fact.b)] = memory.level();
        if (operation != FactOperation::Subtract)
            grid.levels[static_cast<std::size_t>(fact.b * side + fact.a)] = memory.level();
    }
    return grid;
}

}  // namespace progress

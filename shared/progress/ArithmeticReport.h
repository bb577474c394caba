#pragma once

#include "Clock.h"
#include "FactMemory.h"

// kalvo's figures for the parents' window: accuracy and answer time per operation over time, and the state of
// each fact of a small table.
namespace progress {

// The first tries at problems of one operation within one period.
struct OperationPeriod {
    QDate first;  // the period's first day
    Operation operation = Operation::Add;
    int answered = 0;
    int right = 0;
    int medianMs = 0;  // of all first tries in the period
};

// The periods of daysPerPeriod days from first on (the last one may end after last), per operation, in time order
// and, within a period, in the order of Operation. Periods of an operation with no first try are left out.
std::vector<OperationPeriod> arithmeticTrend(const std::vector<Stamped<AnswerChecked>>& checks, const Clock& clock,
                                             QDate first, QDate last, int daysPerPeriod);

// The facts of one operation with both numbers from 0 to largest; for + and × the grid is symmetric.
struct FactGrid {
    FactOperation operation = FactOperation::Add;
    int largest = 10;
    std::vector<FactLevel> levels;  // row a, column b at a * (largest + 1) + b
    FactLevel at(int a, int b) const { return levels[static_cast<std::size_t>(a * (largest + 1) + b)]; }
};

FactGrid factGrid(const FactMemories& memories, FactOperation operation, int largest = 10);

}  // namespace progress

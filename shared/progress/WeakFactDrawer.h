#pragma once

#include "FactMemory.h"

#include <optional>

namespace ui {
class Rnd;
}

// kalvo's "多练不熟的题": within the operation and range the child chose, ask the facts the child is slow or wrong
// on more often, and still the others sometimes.
namespace progress {

// The share of problems drawn from the slow facts while there are any; the rest are drawn as usual.
constexpr double weakShare = 0.6;

struct DrawnProblem {
    int first = 0;
    int second = 0;
};

// The slow facts that a problem of this operation and range may ask: both numbers from low to high, and for
// 减法一 the second not above the first. A fact's weight is (1 − fluency) + (1 − accuracy): a fact often wrong
// counts more than one that is only slow.
struct WeakFact {
    Fact fact;
    double weight = 0;
};
std::vector<WeakFact> weakFacts(const FactMemories& memories, Operation operation, int low, int high);

// Draws the next problem from the slow facts, or none when the program should draw it as usual. With no slow fact
// in reach it draws nothing from rnd and returns none. Otherwise a first rnd.next() below weakShare picks a slow
// fact (else none), a second chooses among them by weight, and for + and × a third below 0.5 keeps the smaller
// number first (else it is asked the other way round).
std::optional<DrawnProblem> drawWeakFact(const FactMemories& memories, Operation operation, int low, int high,
                                         ui::Rnd& rnd);

}  // namespace progress

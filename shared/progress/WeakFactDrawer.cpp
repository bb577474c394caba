/*
 * Biases practice towards slow facts. weakFacts filters the fact memories down to slow facts of
 * the chosen operation and range and weights each one. drawWeakFact turns its random draws into a
 * weak problem or none.
 */
#include "WeakFactDrawer.h"

#include "Rnd.h"

namespace progress {

namespace {

bool within(int n, int low, int high) { return n >= low && n <= high; }

}  // namespace

std::vector<WeakFact> weakFacts(const FactMemories& memories, Operation operation, int low, int high) {
    const FactOperation op = factOperation(operation);
    std::vector<WeakFact> weak;
    for (const auto& [fact, memory] : memories) {
        if (fact.operation != op || memory.level() != FactLevel::Slow) continue;
        if (!within(fact.a, low, high) || !within(fact.b, low, high)) continue;
        // A SubtractNotAbove problem never asks a second number above the first, so such facts are
        // out of reach.
        if (operation == Operation::SubtractNotAbove && fact.b > fact.a) continue;
        weak.push_back({fact, (1 - memory.fluency()) + (1 - memory.accuracy())});
    }
    return weak;
}

std::optional<DrawnProblem> drawWeakFact(const FactMemories& memories, Operation operation, int low, int high,
                                         ui::Rnd& rnd) {
    const std::vector<WeakFact> weak = weakFacts(memories, operation, low, high);
    if (weak.empty() || rnd.next() >= weakShare) return std::nullopt;
    double total = 0;
    for (const auto& w : weak) total += w.weight;
    double point = rnd.next() * total;
    // The last fact is the fallback, so a point that rounding leaves at or above the summed
    // weights still chooses one. Example: weights 0.4 and 1.0 with point 0.9: 0.9 is not below
    // 0.4, so the point drops to 0.5, which is below 1.0 and picks the second fact.
    const WeakFact* chosen = &weak.back();
    for (const auto& w : weak) {
        if (point < w.weight) {
            chosen = &w;
            break;
        }
        point -= w.weight;
    }
    const Fact& f = chosen->fact;
    // A subtraction is asked only in its stored order; sums and products may be asked either way
    // round.
    if (f.operation == FactOperation::Subtract) return DrawnProblem{f.a, f.b};
    if (rnd.next() < 0.5) return DrawnProblem{f.a, f.b};
    return DrawnProblem{f.b, f.a};
}

}  // namespace progress

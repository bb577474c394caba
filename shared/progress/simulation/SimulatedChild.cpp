/*
 * Carries out the child model with a memory per character, a practice count per fact and one
 * seeded generator behind every random choice. The same seed and the same sequence of calls
 * therefore give the same answers.
 */
#include "SimulatedChild.h"

#include <algorithm>
#include <cmath>

namespace progress {

namespace {
constexpr double msPerDay = 86'400'000.0;
}

double SimulatedChild::uniform() { return std::uniform_real_distribution<double>(0, 1)(random_); }

void SimulatedChild::learn(const QString& character, TimeMs at) {
    // try_emplace leaves an existing memory untouched, so learning a character again does not
    // reset it.
    memories_.try_emplace(character, Memory{firstStrengthDays, at});
}

double SimulatedChild::recall(const QString& character, TimeMs at) const {
    const auto found = memories_.find(character);
    if (found == memories_.end()) return 0;
    // A time before the last meeting counts as zero days, giving a chance of 1. Example: a
    // strength of 2 days and 2 days since the last meeting give exp(−1) ≈ 0.37.
    return std::exp(-std::max(0.0, (at - found->second.last) / msPerDay) / found->second.strengthDays);
}

SimulatedChild::QuizChoice SimulatedChild::answer(const QString& target, const std::array<QString, 3>& choices,
                                                  TimeMs at) {
    // This is 3 when the target is not among the choices, and a guess in 0..2 can then never be
    // right.
    const int targetIndex = static_cast<int>(std::find(choices.begin(), choices.end(), target) - choices.begin());
    const double chance = recall(target, at);
    const bool recalled = uniform() < chance;
    // A character never learnt gets its memory here. Its chance was already 0, so this answer is a
    // guess.
    Memory& m = memories_.try_emplace(target, Memory{firstStrengthDays, at}).first->second;
    QuizChoice c;
    if (recalled) {
        // Example: chance 0.37 gives min(4, 1 + 6 · 0.63) = 4, the 4.78 being capped; chance 0.9
        // gives 1.6.
        m.strengthDays *= std::min(maxGrowth, 1 + recallGain * (1 - chance));
        c = {targetIndex, true, 1200 + static_cast<int>(1600 * uniform())};
    } else {
        m.strengthDays = std::max(firstStrengthDays, m.strengthDays * lapseFactor);
        const int guessed = static_cast<int>(3 * uniform());
        c = {guessed, guessed == targetIndex, 3500 + static_cast<int>(3500 * uniform())};
    }
    m.last = at;
    return c;
}

SimulatedChild::Sum SimulatedChild::solve(const Fact& fact) {
    const int n = practice_[fact]++;
    const double hard = fact.operation == FactOperation::Multiply ? 1.5 : 1.0;
    // Example: the first addition try (n = 0) is right with probability 0.37 and takes about 8.5 s
    // before the 0.7–1.3 spread. A first multiplication takes about 12 s, and its accuracy
    // improves more slowly.
    const double pRight = 0.97 - 0.6 * std::exp(-n / (6.0 * hard));
    const double ms = (1500 + 7000 * hard * std::exp(-n / 10.0)) * (0.7 + 0.6 * uniform());
    return {uniform() < pRight, static_cast<int>(ms)};
}

}  // namespace progress

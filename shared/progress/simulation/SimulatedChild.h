#pragma once

#include "FactMemory.h"

#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <random>

// A simulated child for the tests, the benchmarks and the parents' window's pictures.
namespace progress {

// Remembers characters on a known curve: the chance of recalling a character t days after it last met it is
// exp(−t / s), where s, the strength of the memory in days, starts at firstStrengthDays when the character is first
// learnt. Recalling it makes the memory stronger, the more the harder the recall was (s grows by the factor
// 1 + recallGain · (1 − chance), at most maxGrowth: recalling what was about to be forgotten teaches most, recalling
// what was just heard almost nothing). Failing to recall it weakens the memory (s shrinks by lapseFactor, not below
// firstStrengthDays); either way the child hears the character, so the curve starts again.
//
// In the three-way quiz the child answers quickly when it recalls the character and otherwise guesses, slowly,
// among the three. Arithmetic facts it simply gets better at with practice, right more often and quicker.
class SimulatedChild {
public:
    struct Memory {
        double strengthDays = 0;
        TimeMs last = 0;
    };
    struct QuizChoice {
        int chosen = 0;  // index into the choices
        bool right = false;
        int ms = 0;
    };
    struct Sum {
        bool right = false;
        int ms = 0;
    };

    double firstStrengthDays = 2;
    double recallGain = 6;
    double maxGrowth = 4;
    double lapseFactor = 0.5;

    explicit SimulatedChild(std::uint64_t seed) : random_(seed) {}

    // Meets the character for the first time (a lesson read aloud).
    void learn(const QString& character, TimeMs at);
    // The chance of recalling it now; 0 for a character never learnt.
    double recall(const QString& character, TimeMs at) const;
    // Hears the target and chooses among the three choices (the target among them).
    QuizChoice answer(const QString& target, const std::array<QString, 3>& choices, TimeMs at);
    // Works out a fact it was asked.
    Sum solve(const Fact& fact);

    // Uniform in [0, 1), for whatever else the simulation decides at random.
    double uniform();

private:
    std::mt19937_64 random_;
    std::map<QString, Memory> memories_;
    std::map<Fact, int> practice_;
};

}  // namespace progress

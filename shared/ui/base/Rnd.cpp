/*
 * Provides a Mersenne Twister seeded from the clocks, and a scripted generator for tests that
 * hands out given values and counts draws and seeds.
 */
#include "Rnd.h"

#include <chrono>

namespace ui {

ClockRnd::ClockRnd() { seedFromClock(); }

double ClockRnd::next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

void ClockRnd::seedFromClock() {
    // Mixes the tick counts of the monotonic clock and the wall clock into one seed with XOR.
    engine_.seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                 static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

ScriptedRnd::ScriptedRnd(std::initializer_list<double> values) : values_(values) {}

void ScriptedRnd::push(double value) { values_.push_back(value); }

double ScriptedRnd::next() {
    ++draws_;
    // Once past the end, last_ keeps the final value, and it stays 0 when no values were given.
    if (at_ < values_.size()) last_ = values_[at_++];
    return last_;
}

}  // namespace ui

#pragma once

#include "Clock.h"
#include "Events.h"

#include <array>

// How long the child practised, per day and program, for the parents' window.
//
// kalvo and vorda are counted from the times of their events: the time between two events of the same program
// counts as practice when it is at most breakGapMs (a problem read out and answered, a lesson read aloud); a longer
// gap is a break and counts nothing. Pimbra counts the time each movie played, at most movieCapMs a movie (a movie
// left looping with nobody watching is not hours of practice). Time goes to the day of the event that ends it.
namespace progress {

constexpr TimeMs breakGapMs = 3 * 60 * 1000;
constexpr TimeMs movieCapMs = 30 * 60 * 1000;

struct PracticeDay {
    QDate day;
    std::array<TimeMs, programCount> ms{};  // by Program
};

// Every day from first to last, in order, those without practice too. history must hold every kind of event from
// a little before first (a break's length) to the end of last.
std::vector<PracticeDay> practicePerDay(const History& history, const Clock& clock, QDate first, QDate last);

}  // namespace progress

#pragma once

#include "CharacterReport.h"
#include "ProgressLog.h"
#include "VirtualClock.h"

#include <cstdint>
#include <utility>

// A year of a simulated child's practice, recorded into a progress log: the store the benchmarks measure and the
// parents' window shows in its pictures.
namespace progress {

struct YearOptions {
    QDate firstDay{2024, 9, 2};
    int practiceDays = 300;  // one day in six is left out
    int minutesPerDay = 40;  // about 16 of kalvo, 18 of vorda, 6 of Pimbra
    std::uint64_t seed = 2024;
    // The lessons studied in turn; builtInLessons() when empty.
    std::vector<LessonCharacters> lessons;
};

// Lessons of 12 characters that a first-grader meets, numbered from 1.
std::vector<LessonCharacters> builtInLessons();

// Records the year into log, moving clock (the log's clock) along the simulated days. Each day the child asks
// kalvo problems (addition within 5 first, then within 10, subtraction, multiplication; every other day through
// "多练不熟的题"), studies the current vorda lesson (read aloud, the quiz, badges) with a review of the characters
// due, and watches two or three Pimbra movies. The number of events recorded.
std::size_t simulateYear(ProgressLog& log, VirtualClock& clock, const YearOptions& options = {});

}  // namespace progress

/*
 * Builds the parents' first page in one call: it works out the days shown, reads the log, keeps
 * the checks and quiz answers of those days for the weekly reports, and feeds their whole history
 * to the memory models for facts and characters.
 */
#include "ParentsOverview.h"

#include <algorithm>

namespace progress {

Overview readOverview(const ProgressLog& log, int weeks, const std::vector<LessonCharacters>& lessons) {
    const Clock& clock = log.clock();
    const TimeMs now = clock.now();
    Overview o;
    o.last = clock.dayOf(now);
    // A weeks value below 1 counts as 1; with weeks = 2 and last on a Wednesday, first is 13 days
    // earlier, giving 14 days counted inclusively.
    o.first = o.last.addDays(1 - 7 * std::max(1, weeks));
    // The span starts breakGapMs before the first day, so a gap ending early that morning still
    // counts as practice, and it ends where the day after last begins.
    const TimeSpan shown{clock.startOf(o.first) - breakGapMs, clock.startOf(o.last.addDays(1))};

    const Kinds memoryKinds = Kind::Checks | Kind::QuizAnswers;
    History all = log.read(memoryKinds);
    // Checks and quiz answers are read in full only once; their share of the shown span is
    // filtered from that read below.
    History recent = log.read(allKinds & ~memoryKinds, shown);
    for (const auto& c : all.checks)
        if (shown.contains(c.at)) recent.checks.push_back(c);
    for (const auto& q : all.quizAnswers)
        if (shown.contains(q.at)) recent.quizAnswers.push_back(q);

    o.practice = practicePerDay(recent, clock, o.first, o.last);
    o.arithmetic = arithmeticTrend(recent.checks, clock, o.first, o.last, 7);
    const FactMemories facts = factMemories(all.checks);
    o.addition = factGrid(facts, FactOperation::Add);
    o.multiplication = factGrid(facts, FactOperation::Multiply);
    const CharacterMemories characters = CharacterMemories::fromAnswers(all.quizAnswers);
    o.lessons = lessonKnowledge(characters, lessons, now);
    o.due = charactersDue(characters, now);
    o.confused = confusedPairs(all.quizAnswers);
    o.movies = moviesWatched(recent.movies);
    return o;
}

}  // namespace progress

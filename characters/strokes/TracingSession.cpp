/*
 * Keeps the state of one tracing: the stroke due, which strokes are written and how many refused
 * drawings each stroke has had. Each drawing goes to judgeStroke with that state, and only an
 * accepted one moves the due stroke on.
 */
#include "TracingSession.h"

#include <numeric>

namespace strokes {

TracingSession::TracingSession(CharacterStrokes character, MatchTolerances tolerances)
    : character_(std::move(character)), tolerances_(tolerances) {
    restart();
}

void TracingSession::restart() {
    next_ = 0;
    written_.assign(character_.strokes.size(), false);
    misses_.assign(character_.strokes.size(), 0);
}

Judgement TracingSession::submit(const DrawnStroke& drawn) {
    if (isDone()) return {Verdict::OutOfOrder, -1};
    const Judgement judgement = judgeStroke(drawn, character_, next_, written_, tolerances_);
    if (judgement.verdict == Verdict::Accepted) {
        written_[std::size_t(next_)] = true;
        ++next_;
    } else {
        // A refusal counts against the stroke due, whichever stroke the verdict names.
        ++misses_[std::size_t(next_)];
    }
    return judgement;
}

int TracingSession::totalMisses() const { return std::accumulate(misses_.begin(), misses_.end(), 0); }

}  // namespace strokes

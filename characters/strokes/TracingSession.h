#pragma once

#include "CharacterStrokes.h"
#include "StrokeMatcher.h"

#include <vector>

namespace strokes {

// One tracing of a character: the child writes its strokes in order, each drawn stroke is judged against the next
// stroke (judgeStroke), an accepted one is written and the next becomes due; refused drawings count as misses of
// the stroke that is due. After hintAfterMisses misses of a stroke the window shows where it starts and which way
// it goes.
class TracingSession {
public:
    static constexpr int hintAfterMisses = 2;

    explicit TracingSession(CharacterStrokes character, MatchTolerances tolerances = {});

    // Judges the drawing against the stroke due. Once every stroke is written nothing is due: a drawing then gets
    // OutOfOrder with no stroke (-1).
    Judgement submit(const DrawnStroke& drawn);
    // Back to the first stroke, with no stroke written and no misses.
    void restart();

    const CharacterStrokes& character() const { return character_; }
    int strokeCount() const { return int(character_.strokes.size()); }
    // The stroke due next; strokeCount() when all are written.
    int nextStroke() const { return next_; }
    bool isWritten(int stroke) const { return written_[std::size_t(stroke)]; }
    bool isDone() const { return next_ == strokeCount(); }
    int misses(int stroke) const { return misses_[std::size_t(stroke)]; }
    int totalMisses() const;
    bool showsHint() const { return !isDone() && misses(next_) >= hintAfterMisses; }

private:
    CharacterStrokes character_;
    MatchTolerances tolerances_;
    int next_ = 0;
    std::vector<bool> written_;
    std::vector<int> misses_;
};

}  // namespace strokes

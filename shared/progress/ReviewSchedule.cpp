/*
 * Picks the characters due for review and runs one review over them as a queue, where a wrong
 * answer puts the character back a few places.
 */
#include "ReviewSchedule.h"

#include <algorithm>

namespace progress {

std::vector<DueCharacter> charactersDue(const CharacterMemories& memories, TimeMs now, double retention) {
    std::vector<DueCharacter> due;
    for (const auto& [character, memory] : memories.all()) {
        if (!memory.seen()) continue;
        const double r = memory.retrievability(now);
        // With retention 0.9, a character at 0.93 now but 0.88 twelve hours on is due now; the
        // sort still uses the current value r.
        if (memory.retrievability(now + dueAheadMs) < retention || memory.lapsedLastSitting())
            due.push_back({character, r, memory.lapsedLastSitting()});
    }
    // The stable sort keeps the order of memories.all() for equal values.
    std::stable_sort(due.begin(), due.end(),
                     [](const DueCharacter& a, const DueCharacter& b) { return a.retrievability < b.retrievability; });
    return due;
}

ReviewSession::ReviewSession(const std::vector<DueCharacter>& due) {
    for (const auto& d : due) queue_.push_back(d.character);
}

void ReviewSession::answered(bool right) {
    // An answer given after the review has finished is ignored and not counted.
    if (queue_.empty()) return;
    ++asked_;
    QString character = queue_.front();
    queue_.pop_front();
    if (!right) {
        // With 5 left, the character goes in at index 3, after three others; with 2 left, min
        // gives 2 and it goes last.
        const auto place = std::min<std::size_t>(reaskAfter, queue_.size());
        queue_.insert(queue_.begin() + static_cast<std::ptrdiff_t>(place), std::move(character));
    }
}

}  // namespace progress

/*
 * Keeps the history as one time-ordered list per event type, with the list chosen at compile time
 * through std::visit and listOf. record stamps each event with the clock's now, read copies the
 * matching lists within the span, and notices wait in a queue until taken.
 */
#include "MemoryProgressLog.h"

#include <algorithm>

namespace progress {

void MemoryProgressLog::record(const Event& event) {
    // A broken log drops every event, even with recording on.
    if (!recording_ || broken_) return;
    const TimeMs at = clock_.now();
    std::visit(
        [&](const auto& e) {
            using T = std::decay_t<decltype(e)>;
            auto& list = listOf<T>(history_);
            // Kept in time order even when a test moves its clock back.
            const auto place =
                std::upper_bound(list.begin(), list.end(), at, [](TimeMs t, const Stamped<T>& s) { return t < s.at; });
            list.insert(place, Stamped<T>{at, e});
        },
        event);
}

History MemoryProgressLog::read(Kinds kinds, TimeSpan span) const {
    History out;
    forEachList(history_, [&](const auto& list) {
        using T = std::decay_t<decltype(list.front().event)>;
        // kinds selects whole lists, and span then filters the entries within each list.
        if (!kinds.testFlag(kindOf<T>())) return;
        for (const auto& s : list)
            if (span.contains(s.at)) listOf<T>(out).push_back(s);
    });
    return out;
}

std::optional<QString> MemoryProgressLog::takeNotice() {
    if (notices_.empty()) return std::nullopt;
    QString text = notices_.front();
    notices_.pop_front();
    return text;
}

void MemoryProgressLog::breakDown(const QString& notice) {
    broken_ = true;
    notices_.push_back(notice);
}

}  // namespace progress

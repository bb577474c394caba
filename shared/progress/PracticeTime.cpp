/*
 * Sums practice per day and program. Each program's event times are sorted, and every gap of at
 * most breakGapMs goes to the day of its later event; Pimbra instead adds each movie's own length.
 */
#include "PracticeTime.h"

#include <algorithm>

namespace progress {

std::vector<PracticeDay> practicePerDay(const History& history, const Clock& clock, QDate first, QDate last) {
    const DayBoundaries days(clock, first, last);
    // A negative day count becomes zero, giving an empty result.
    std::vector<PracticeDay> out(static_cast<std::size_t>(std::max(0, days.dayCount())));
    for (std::size_t i = 0; i < out.size(); ++i) out[i].day = first.addDays(static_cast<qint64>(i));

    std::array<std::vector<TimeMs>, programCount> times;
    forEachList(history, [&](const auto& list) {
        using T = std::decay_t<decltype(list.front().event)>;
        // Pimbra events take no part in the gaps, since movies are counted by their length below.
        if constexpr (programOf<T>() != Program::Pimbra)
            for (const auto& s : list) times[static_cast<std::size_t>(programOf<T>())].push_back(s.at);
    });
    for (std::size_t p = 0; p < times.size(); ++p) {
        auto& t = times[p];
        std::sort(t.begin(), t.end());
        for (std::size_t i = 1; i < t.size(); ++i) {
            const TimeMs gap = t[i] - t[i - 1];
            const int day = days.indexOf(t[i]);
            // For example, events at 10:00 and 10:02 give 120000 ms, which is at most 180000, so
            // two minutes go to the later event's day; a four-minute gap adds nothing.
            if (gap <= breakGapMs && day >= 0) out[static_cast<std::size_t>(day)].ms[p] += gap;
        }
    }
    for (const auto& m : history.movies) {
        const int day = days.indexOf(m.at);
        if (day >= 0)
            out[static_cast<std::size_t>(day)].ms[static_cast<std::size_t>(Program::Pimbra)] +=
                std::clamp<TimeMs>(m.event.ms, 0, movieCapMs);
    }
    return out;
}

}  // namespace progress

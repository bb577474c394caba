/*
 * Groups watched movies by item name and kind, counting the times each was watched and summing how
 * long it played, then orders the groups so the most watched come first.
 */
#include "MovieReport.h"

#include <algorithm>
#include <map>

namespace progress {

std::vector<MovieCount> moviesWatched(const std::vector<Stamped<MovieWatched>>& movies) {
    std::map<std::pair<QString, MovieKind>, MovieCount> counts;
    for (const auto& m : movies) {
        MovieCount& c = counts[{m.event.item, m.event.kind}];
        c.item = m.event.item;
        c.kind = m.event.kind;
        ++c.times;
        // Negative lengths count as zero.
        c.ms += std::max<TimeMs>(0, m.event.ms);
    }
    std::vector<MovieCount> out;
    out.reserve(counts.size());
    for (auto& [key, count] : counts) out.push_back(std::move(count));
    // The map hands out groups by name and then kind, and the stable sort keeps that order among
    // equal counts.
    std::stable_sort(out.begin(), out.end(),
                     [](const MovieCount& a, const MovieCount& b) { return a.times > b.times; });
    return out;
}

}  // namespace progress

/*
 * Counts the events of a History across all its kinds.
 */
#include "Events.h"

namespace progress {

std::size_t History::size() const {
    std::size_t n = 0;
    forEachList(*this, [&](const auto& list) { n += list.size(); });
    return n;
}

}  // namespace progress

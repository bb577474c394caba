/*
 * Reads the computer's clock and local calendar days through Qt. DayBoundaries looks up every day
 * start once, so that many moments can then be placed by binary search.
 */
#include "Clock.h"

#include <QDateTime>
#include <algorithm>

namespace progress {

TimeMs SystemClock::now() const { return QDateTime::currentMSecsSinceEpoch(); }

QDate SystemClock::dayOf(TimeMs t) const { return QDateTime::fromMSecsSinceEpoch(t).date(); }

TimeMs SystemClock::startOf(QDate day) const { return day.startOfDay().toMSecsSinceEpoch(); }

DayBoundaries::DayBoundaries(const Clock& clock, QDate first, QDate last) {
    // If last is before first, this gives zero days, but the loop still stores one boundary, so
    // starts_ is never empty and every index lookup returns -1.
    const auto days = std::max<qint64>(0, first.daysTo(last) + 1);
    starts_.reserve(static_cast<std::size_t>(days) + 1);
    for (qint64 i = 0; i <= days; ++i) starts_.push_back(clock.startOf(first.addDays(i)));
}

int DayBoundaries::indexOf(TimeMs t) const {
    if (t < starts_.front() || t >= starts_.back()) return -1;
    // upper_bound finds the first start after t, and the day before it holds t. For example, with
    // starts {0,100,200} and t=150 it lands on position 2, giving index 1.
    return static_cast<int>(std::upper_bound(starts_.begin(), starts_.end(), t) - starts_.begin()) - 1;
}

}  // namespace progress

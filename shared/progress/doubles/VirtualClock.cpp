/*
 * Converts milliseconds since the Unix epoch to local days and back by adding the fixed offset and
 * counting whole days.
 */
#include "VirtualClock.h"

namespace progress {

namespace {
const QDate epoch(1970, 1, 1);

// Rounds toward minus infinity, so instants before the epoch fall on the previous day:
// floorDiv(-1, 86400000) is -1, not 0.
TimeMs floorDiv(TimeMs a, TimeMs b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

VirtualClock::VirtualClock(const QDateTime& start, int utcOffsetSeconds)
    : now_(start.toMSecsSinceEpoch()), offsetMs_(TimeMs{utcOffsetSeconds} * 1000) {}

QDate VirtualClock::dayOf(TimeMs t) const { return epoch.addDays(floorDiv(t + offsetMs_, msPerDay)); }

TimeMs VirtualClock::startOf(QDate day) const { return epoch.daysTo(day) * msPerDay - offsetMs_; }

}  // namespace progress

#pragma once

#include "Events.h"

#include <QDate>

namespace progress {

// The time events are stamped with, and the calendar days a parent sees them on.
class Clock {
public:
    virtual ~Clock() = default;
    virtual TimeMs now() const = 0;
    // The day that the moment t falls on, in the child's own time zone.
    virtual QDate dayOf(TimeMs t) const = 0;
    // The first moment of a day.
    virtual TimeMs startOf(QDate day) const = 0;
};

// The computer's clock and its local time zone.
class SystemClock : public Clock {
public:
    TimeMs now() const override;
    QDate dayOf(TimeMs t) const override;
    TimeMs startOf(QDate day) const override;
};

// Where the days of [first, last] begin, and an end after the last: boundaries[i] is the start of first + i, and
// boundaries.back() the start of the day after last. Finds the day of many moments without a time zone lookup each.
class DayBoundaries {
public:
    DayBoundaries(const Clock& clock, QDate first, QDate last);
    int dayCount() const { return static_cast<int>(starts_.size()) - 1; }
    // The index of the day that t falls on, or -1 outside the days.
    int indexOf(TimeMs t) const;

private:
    std::vector<TimeMs> starts_;
};

}  // namespace progress

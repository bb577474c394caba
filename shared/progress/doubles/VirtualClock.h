#pragma once

#include "Clock.h"

#include <QDateTime>

namespace progress {

// A clock that stands still until it is moved, in a time zone a fixed offset from UTC (Beijing time unless told).
class VirtualClock : public Clock {
public:
    explicit VirtualClock(const QDateTime& start, int utcOffsetSeconds = 8 * 3600);

    TimeMs now() const override { return now_; }
    QDate dayOf(TimeMs t) const override;
    TimeMs startOf(QDate day) const override;

    void set(TimeMs t) { now_ = t; }
    void advance(TimeMs ms) { now_ += ms; }
    void advanceDays(double days) { now_ += static_cast<TimeMs>(days * msPerDay); }

    static constexpr TimeMs msPerDay = 86'400'000;

private:
    TimeMs now_;
    TimeMs offsetMs_;
};

}  // namespace progress

#pragma once

#include "Clock.h"

#include <QDateTime>
#include <atomic>

namespace progress {

// A clock that stands still until it is moved, in a time zone a fixed offset from UTC (Beijing time unless told).
// A test may move it while a log's writer thread reads it.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(const QDateTime& start, int utcOffsetSeconds = 8 * 3600);

    TimeMs now() const override { return now_.load(); }
    QDate dayOf(TimeMs t) const override;
    TimeMs startOf(QDate day) const override;

    void set(TimeMs t) { now_ = t; }
    void advance(TimeMs ms) { now_ += ms; }
    void advanceDays(double days) { now_ += static_cast<TimeMs>(days * msPerDay); }

    static constexpr TimeMs msPerDay = 86'400'000;

private:
    std::atomic<TimeMs> now_;
    TimeMs offsetMs_;
};

}  // namespace progress

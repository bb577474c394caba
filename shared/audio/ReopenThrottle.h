#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace audio {

using SteadyTime = std::chrono::steady_clock::time_point;
// Where a throttle reads the time: the steady clock in the programs, a clock moved by hand in the tests.
using TimeSource = std::function<SteadyTime()>;

// Lets a lost or missing device be opened again at most once per interval, so a program whose sound server went
// away pays almost nothing per clip or slider move, and still finds the server soon after it comes back.
class ReopenThrottle {
public:
    static constexpr std::chrono::milliseconds kInterval{500};

    explicit ReopenThrottle(std::chrono::milliseconds interval = kInterval, TimeSource now = {});

    // True when no attempt was made within the interval, and before the first one.
    bool due() const;
    // Records an attempt made now.
    void attempted();

private:
    std::chrono::milliseconds interval_;
    TimeSource now_;
    std::optional<SteadyTime> lastAttempt_;
};

}  // namespace audio

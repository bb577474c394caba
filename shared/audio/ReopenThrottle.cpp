/*
 * Records when a reopen was last tried and lets another through once the interval has fully
 * passed.
 */
#include "ReopenThrottle.h"

#include <utility>

namespace audio {

ReopenThrottle::ReopenThrottle(std::chrono::milliseconds interval, TimeSource now)
    : interval_(interval), now_(now ? std::move(now) : TimeSource{std::chrono::steady_clock::now}) {}

bool ReopenThrottle::due() const { return !lastAttempt_ || now_() - *lastAttempt_ >= interval_; }

void ReopenThrottle::attempted() { lastAttempt_ = now_(); }

}  // namespace audio

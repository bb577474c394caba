/*
 * Checks ReopenThrottle, which lets the first attempt through at once. After each attempted() it
 * holds later attempts until the interval has passed on its time source. The tests inject a clock
 * moved by hand; the last one relies on the default steady clock.
 */
#include "ReopenThrottle.h"

#include <gtest/gtest.h>

namespace audio {
namespace {

using std::chrono::milliseconds;

TEST(ReopenThrottle, AnAttemptIsDueFirstThenOnlyOncePerInterval) {
    SteadyTime now{};
    ReopenThrottle throttle(milliseconds(500), [&] { return now; });
    EXPECT_TRUE(throttle.due()) << "the first attempt waits for nothing";
    throttle.attempted();

    // The delays add up: at 0 and 499 ms after the attempt nothing is due, at exactly 500 ms an
    // attempt is due, and it stays due at 10500 ms.
    struct Step { milliseconds after; bool due; };
    for (const Step& step : {Step{milliseconds(0), false}, Step{milliseconds(499), false}, Step{milliseconds(1), true},
                             Step{milliseconds(10000), true}}) {
        now += step.after;
        EXPECT_EQ(throttle.due(), step.due) << "at " << (now - SteadyTime{}).count() << " ns";
    }
    throttle.attempted();
    EXPECT_FALSE(throttle.due()) << "a new attempt starts a new interval";
}

// With a zero interval an attempt is due again at the very instant it was made.
TEST(ReopenThrottle, AZeroIntervalLetsEveryAttemptThrough) {
    SteadyTime now{};
    ReopenThrottle throttle(milliseconds(0), [&] { return now; });
    throttle.attempted();
    EXPECT_TRUE(throttle.due());
}

// A 60-second interval cannot pass during the test, so right after an attempt nothing is due.
TEST(ReopenThrottle, WithoutATimeSourceItReadsTheSteadyClock) {
    ReopenThrottle throttle(milliseconds(60000));
    throttle.attempted();
    EXPECT_FALSE(throttle.due());
}

}  // namespace
}  // namespace audio

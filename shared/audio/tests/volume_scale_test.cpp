/*
 * Checks audio::speakerLevel and audio::sliderPosition against tables of expected values.
 */
#include "VolumeScale.h"

#include <gtest/gtest.h>

TEST(VolumeScale, SpeakerLevelRoundsHalvesToEven) {
    struct Case {
        std::int32_t volmin, position, level;
    };
    // Expected levels fit volmin × position / 50 with halves rounded to even: 25 × 99 / 50 = 49.5
    // gives 50, and 75 × 99 / 50 = 148.5 gives 148.
    const Case cases[] = {
        {32767, 50, 32767}, {32767, 99, 64879}, {32767, 100, 65534}, {32767, 20, 13107}, {32767, 0, 0},
        {25, 99, 50},       {75, 99, 148},      {0, 99, 0},          {32767, 10, 6553},  {100, 33, 66},
        {2147483647, 100, 2147483647},
    };
    for (const Case& c : cases)
        EXPECT_EQ(audio::speakerLevel(c.volmin, c.position), c.level) << c.volmin << " × " << c.position;
}

TEST(VolumeScale, SliderPositionOfALevel) {
    struct Case {
        std::int32_t level, maximum;
        int position;
    };
    // Expected positions fit level × 100 / maximum with halves rounded to even: 3 of 8 is 37.5 and
    // gives 38. A maximum of 0 gives 0.
    const Case cases[] = {
        {32768, 65535, 50}, {3, 8, 38}, {1, 8, 12}, {5, 8, 62}, {65535, 65535, 100}, {0, 65535, 0}, {7, 0, 0},
        {1, 200, 0},  // half a step rounds to the even 0
        {3, 200, 2},  // one and a half steps round to the even 2
    };
    for (const Case& c : cases)
        EXPECT_EQ(audio::sliderPosition(c.level, c.maximum), c.position) << c.level << " of " << c.maximum;
}

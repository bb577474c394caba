/*
 * Tests the sample edits on small hand-made inputs whose results can be worked out by hand:
 * trimming with padding, peak scaling, active-level scaling with its peak limit, and the edge
 * fades.
 */
#include "SampleEdits.h"

#include <gtest/gtest.h>

using speech::fadeEdges;
using speech::normaliseActiveLevel;
using speech::normalisePeak;
using speech::peakOf;
using speech::trimSilence;

TEST(TrimSilence, KeepsTheLoudPartWithItsPadding) {
    const std::vector<float> samples{0, 0, 0.001f, 0, 0.5f, -0.2f, 0.4f, 0, 0.002f, 0, 0};
    // The threshold is 0.02 × 0.5 = 0.01, so 0.001 and 0.002 count as silence and indices 4 to 6
    // are kept. Padding 2 adds two samples on each side, and padding 100 is clamped to the whole
    // input.
    EXPECT_EQ(trimSilence(samples, 0.02f, 0), (std::vector<float>{0.5f, -0.2f, 0.4f}));
    EXPECT_EQ(trimSilence(samples, 0.02f, 2), (std::vector<float>{0.001f, 0, 0.5f, -0.2f, 0.4f, 0, 0.002f}));
    EXPECT_EQ(trimSilence(samples, 0.02f, 100), samples);
}

TEST(TrimSilence, SilenceAndNothingBecomeEmpty) {
    EXPECT_TRUE(trimSilence(std::vector<float>(50, 0.0f), 0.02f, 4).empty());
    EXPECT_TRUE(trimSilence({}, 0.02f, 4).empty());
}

TEST(NormalisePeak, ScalesTheLoudestSampleToThePeak) {
    std::vector<float> samples{0.1f, -0.4f, 0.2f};
    normalisePeak(samples, 0.8f);
    EXPECT_FLOAT_EQ(peakOf(samples), 0.8f);
    // The gain is 0.8 / 0.4 = 2.
    EXPECT_FLOAT_EQ(samples[0], 0.2f);
    EXPECT_FLOAT_EQ(samples[1], -0.8f);

    std::vector<float> silence(4, 0.0f);
    normalisePeak(silence, 0.8f);
    EXPECT_EQ(silence, std::vector<float>(4, 0.0f));
}

// Frames of 4 samples: two sounding frames at 0.1 and 0.2, a pause between them far below, and silence.
TEST(NormaliseActiveLevel, ScalesTheSoundingFramesToTheLevelLeavingOutPauses) {
    std::vector<float> samples{0.1f, -0.1f, 0.1f, -0.1f, 0.0001f, 0, 0, 0, 0.2f, -0.2f, 0.2f, -0.2f, 0, 0, 0, 0};
    // The pause frame's RMS is 0.00005, about 72 dB below the 0.2 frame, so it is left out of the
    // active level.
    normaliseActiveLevel(samples, 0.3f, 1.0f, 4);
    // Active level before: sqrt((0.01 + 0.04) / 2) = 0.158; gain 0.3 / 0.158 = 1.897.
    EXPECT_NEAR(samples[0], 0.1897f, 1e-4);
    EXPECT_NEAR(samples[8], 0.3795f, 1e-4);
    EXPECT_EQ(samples[12], 0.0f);
}

TEST(NormaliseActiveLevel, StopsAtThePeakLimitAndLeavesSilenceAlone) {
    std::vector<float> samples{0.1f, -0.1f, 0.1f, -0.1f, 0.5f, 0, 0, 0};
    // The frame RMS values are 0.1 and 0.25, giving an active level of about 0.19. The asked-for
    // gain of about 2.6 would lift 0.5 past 0.8, so the gain stops at 1.6.
    normaliseActiveLevel(samples, 0.5f, 0.8f, 4);
    EXPECT_FLOAT_EQ(peakOf(samples), 0.8f);

    std::vector<float> silence(8, 0.0f);
    normaliseActiveLevel(silence, 0.5f, 0.8f, 4);
    EXPECT_EQ(silence, std::vector<float>(8, 0.0f));
}

TEST(FadeEdges, RampsFromAndToSilence) {
    std::vector<float> samples(10, 1.0f);
    fadeEdges(samples, 4, 5);
    // The fade-in steps by 1/4 from 0. The fade-out covers the last five samples and ends at 0.
    // Sample 4 lies in neither ramp and keeps 1.
    EXPECT_EQ(samples, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1, 0.8f, 0.6f, 0.4f, 0.2f, 0}));
}

TEST(FadeEdges, RampsLongerThanTheSamplesStayInside) {
    std::vector<float> samples(3, 1.0f);
    fadeEdges(samples, 10, 10);
    EXPECT_EQ(samples.size(), 3u);
    EXPECT_EQ(samples.front(), 0.0f);
    EXPECT_EQ(samples.back(), 0.0f);
}

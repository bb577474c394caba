/*
 * Tests SpanFitter with ToneSpeaker, whose tone length follows from the syllable count and rate.
 * That lets each case be chosen to fit at the base rate, to need a faster rate, to need
 * compression as well, or to be cut. The tests also check the silent margins, the peak, the rates
 * asked for, and the edge cases of tiny, empty and soundless spans.
 */
#include "SampleEdits.h"
#include "SpanFitter.h"
#include "ToneSpeaker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using speech::FitSettings;
using speech::Phrase;
using speech::SpanFitter;
using speech::ToneSpeaker;
using speech::Voice;

namespace {

constexpr int rate = 22050;

// The helper truncates the same way the fitter does, so 12 ms is 264 samples for both.
std::size_t samplesOf(int ms) { return static_cast<std::size_t>(ms) * rate / 1000; }

// Checks for exact zeros in the half-open range [from, to).
bool silent(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    return std::all_of(samples.begin() + static_cast<std::ptrdiff_t>(from),
                       samples.begin() + static_cast<std::ptrdiff_t>(to), [](float s) { return s == 0.0f; });
}

}  // namespace

struct FitCase {
    const char* words;
    int spanMs;
    bool fasterThanBase;
    bool compressed;
    bool cut;
};

class SpanFitting : public testing::TestWithParam<FitCase> {};

TEST_P(SpanFitting, TheWordStaysInsideItsSpanWithSilenceAroundIt) {
    const FitCase c = GetParam();
    ToneSpeaker speaker(rate);
    const FitSettings settings;
    SpanFitter fitter(speaker, settings);
    // The text is empty and the reading holds the syllables, so the reading is what gets spoken.
    const auto fitted = fitter.fit({"", c.words}, Voice::female, samplesOf(c.spanMs));

    ASSERT_EQ(fitted.samples.size(), samplesOf(c.spanMs));
    EXPECT_TRUE(silent(fitted.samples, 0, samplesOf(settings.leadMs)));
    EXPECT_TRUE(silent(fitted.samples, fitted.samples.size() - samplesOf(settings.tailMs), fitted.samples.size()));
    EXPECT_NEAR(speech::peakOf(fitted.samples), settings.peak, 0.01f);
    EXPECT_EQ(fitted.rate > settings.baseRate, c.fasterThanBase);
    // The clip's rate must be the last one asked for, so its samples come from the final
    // synthesis.
    EXPECT_EQ(fitted.rate, speaker.ratesAsked().back());
    EXPECT_LE(fitted.rate, settings.maxRate);
    EXPECT_EQ(fitted.compression > 1.0, c.compressed);
    EXPECT_LE(fitted.compression, settings.maxCompression);
    EXPECT_EQ(fitted.cut, c.cut);
}

// A 500 ms span leaves about 476 ms of room. Three syllables take about 992 ms at 160 but about
// 457 ms at the next rate of about 351. Six syllables still take about 708 ms at 450, which is
// within 1.6 times compression. Twelve take about 1408 ms, so even 1.6 times compression leaves
// about 880 ms and the word is cut.
INSTANTIATE_TEST_SUITE_P(Words, SpanFitting,
                         testing::Values(FitCase{"yi1", 600, false, false, false},
                                         FitCase{"a b c", 500, true, false, false},
                                         FitCase{"a b c d e f", 500, true, true, false},
                                         FitCase{"a b c d e f g h i j k l", 500, true, true, true}));

TEST(SpanFitter, AWordThatFitsIsSpokenOnceAtTheBaseRateAndKeepsItsLength) {
    ToneSpeaker speaker(rate, 300, 80, 120);
    SpanFitter fitter(speaker);
    const auto fitted = fitter.fit({"", "ba1"}, Voice::male, samplesOf(800));
    // A word that fits is spoken exactly once.
    EXPECT_EQ(speaker.ratesAsked(), std::vector<int>{FitSettings{}.baseRate});
    const auto loud = std::count_if(fitted.samples.begin(), fitted.samples.end(), [](float s) { return s != 0.0f; });
    // One syllable of 300 ms at 160 lasts 328.125 ms. The trimmed padding and margins are zeros,
    // so only the tone counts as loud.
    const double toneMs = 300.0 * 175 / FitSettings{}.baseRate;
    EXPECT_NEAR(static_cast<double>(loud) * 1000 / rate, toneMs, 10.0);
}

TEST(SpanFitter, SpansTooShortForTheMarginsAreFilledWholeAndEmptySpansStayEmpty) {
    ToneSpeaker speaker(rate);
    SpanFitter fitter(speaker);
    // 20 ms is 441 samples, fewer than the 528 the margins need, so the whole span is the room.
    // Even at the fastest rate and with full compression, one syllable is longer than that, so it
    // is cut.
    const auto tiny = fitter.fit({"", "a"}, Voice::female, samplesOf(20));
    EXPECT_EQ(tiny.samples.size(), samplesOf(20));
    EXPECT_TRUE(tiny.cut);
    EXPECT_EQ(tiny.samples.front(), 0.0f);
    EXPECT_EQ(tiny.samples.back(), 0.0f);
    // A zero span returns before anything is spoken.
    EXPECT_TRUE(fitter.fit({"", "a"}, Voice::female, 0).samples.empty());
}

TEST(SpanFitter, NothingSpokenGivesASilentSpan) {
    ToneSpeaker speaker(rate);
    SpanFitter fitter(speaker);
    // The input holds no syllable, so the tone is silent, trimming leaves nothing, and the span
    // stays all zero.
    const auto fitted = fitter.fit({"", " "}, Voice::female, samplesOf(300));
    EXPECT_EQ(fitted.samples.size(), samplesOf(300));
    EXPECT_TRUE(silent(fitted.samples, 0, fitted.samples.size()));
}

// A steady tone's active level is its RMS, its peak √2 times that: asked for an RMS of 0.3 with a peak of at most
// 0.95, the tone gets that RMS; asked for 0.8, it stops at the peak.
TEST(SpanFitter, WithAnActiveLevelWordsAreScaledToItUpToThePeak) {
    for (const float level : {0.3f, 0.8f}) {
        ToneSpeaker speaker(rate);
        FitSettings settings;
        settings.activeLevel = level;
        settings.peak = 0.95f;
        SpanFitter fitter(speaker, settings);
        const auto fitted = fitter.fit({"", "ba1"}, Voice::female, samplesOf(800));
        const float peak = speech::peakOf(fitted.samples);
        // 0.3 × √2 ≈ 0.42 stays under 0.95, so the RMS reaches 0.3. 0.8 × √2 ≈ 1.13 would pass it,
        // so the peak stops at 0.95.
        if (level * std::sqrt(2.0f) < 0.95f) {
            double sum = 0;
            std::size_t loud = 0;
            // The middle of the tone, clear of its fades.
            const auto first = std::find_if(fitted.samples.begin(), fitted.samples.end(), [](float s) { return s != 0.0f; });
            // This measures from 20 ms to 120 ms after the first non-zero sample: past the 3 ms
            // fade-in and well before the end of the 328 ms tone.
            for (auto it = first + static_cast<std::ptrdiff_t>(samplesOf(20)); it < first + static_cast<std::ptrdiff_t>(samplesOf(120)); ++it, ++loud)
                sum += static_cast<double>(*it) * *it;
            EXPECT_NEAR(std::sqrt(sum / static_cast<double>(loud)), level, 0.02);
        } else {
            EXPECT_NEAR(peak, 0.95f, 1e-4);
        }
    }
}

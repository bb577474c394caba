/*
 * Tests the EspeakSpeaker itself: pinyin readings, shorter speech at faster rates, repeatable
 * output, distinct voices, and a real word fitted into a short span.
 */
#include "EspeakSpeaker.h"
#include "SampleEdits.h"
#include "SpanFitter.h"

#include <gtest/gtest.h>

#include <cmath>

using speech::EspeakSpeaker;
using speech::Voice;

namespace {

double rms(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    // An empty input gives 0 rather than dividing by zero.
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

}  // namespace

TEST(EspeakSpeaker, SpeaksMandarinFromPinyinWithToneNumbers) {
    EspeakSpeaker speaker;
    // A pinyin reading with tone numbers must give the same phonemes as the character it spells.
    EXPECT_EQ(speaker.phonemes("jia1", Voice::female), speaker.phonemes("加", Voice::female));
    EXPECT_EQ(speaker.phonemes("shi2", Voice::male).find("(en)"), std::string::npos);
    EXPECT_NE(speaker.phonemes("shi2", Voice::male).find("35"), std::string::npos);  // the rising second tone
}

TEST(EspeakSpeaker, FasterRatesGiveShorterSpeechAndTheSameInputTheSameSamples) {
    EspeakSpeaker speaker;
    // Trimming without padding makes the two lengths compare the speech alone.
    const auto slow = speech::trimSilence(speaker.say("bu2 dui4", Voice::female, 150), 0.02f, 0);
    const auto fast = speech::trimSilence(speaker.say("bu2 dui4", Voice::female, 400), 0.02f, 0);
    EXPECT_GT(rms(slow), 0.01);
    // Strict proportion would give 150 / 400 = 0.375 of the slow length; 0.6 leaves room for parts
    // that do not speed up.
    EXPECT_LT(static_cast<double>(fast.size()), 0.6 * static_cast<double>(slow.size()));
    // Two identical calls must return identical samples.
    EXPECT_EQ(speaker.say("bu2 dui4", Voice::female, 150), speaker.say("bu2 dui4", Voice::female, 150));
}

TEST(EspeakSpeaker, TheTwoVoicesDiffer) {
    EspeakSpeaker speaker;
    EXPECT_NE(speaker.say("ba1", Voice::female, 175), speaker.say("ba1", Voice::male, 175));
}

TEST(EspeakSpeaker, EvenTheShortestSpanGetsItsWord) {
    EspeakSpeaker speaker;
    speech::SpanFitter fitter(speaker);
    const std::size_t span = static_cast<std::size_t>(175) * static_cast<std::size_t>(speaker.sampleRate()) / 1000;
    const auto fitted = fitter.fit({"负", "fu4"}, Voice::male, span);
    ASSERT_EQ(fitted.samples.size(), span);
    EXPECT_GT(rms(fitted.samples), 0.05);
    // The margins and fades must leave both ends of the span at exactly zero.
    EXPECT_EQ(fitted.samples.front(), 0.0f);
    EXPECT_EQ(fitted.samples.back(), 0.0f);
}

// A parent's spoken row, made of syllables that espeak-ng says one by one and that are put into one recording with
// known pauses between them, so the true place of every character is known.
#include "PauseSplitter.h"

#include "EspeakSpeaker.h"
#include "Resampler.h"
#include "SampleEdits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <random>

namespace editor {
namespace {

constexpr int kRate = 16000;
constexpr int kToleranceMs = 40;

int samplesOf(int ms) { return kRate * ms / 1000; }

// A syllable alone, at the recording's rate, with its own silence cut off and its loudest sample at 1.
const std::vector<float>& syllable(const std::string& pinyin) {
    static speech::EspeakSpeaker speaker;
    static std::map<std::string, std::vector<float>> made;
    auto found = made.find(pinyin);
    if (found == made.end()) {
        std::vector<float> samples = vordavoice::resample(speaker.say(pinyin, speech::Voice::female, 140),
                                                          speaker.sampleRate(), kRate);
        samples = speech::trimSilence(samples, 0.01f, 0);
        speech::normalisePeak(samples, 1.0f);
        found = made.emplace(pinyin, std::move(samples)).first;
    }
    return found->second;
}

struct Row {
    std::vector<float> samples;
    std::vector<std::pair<int, int>> spoken;  // where each syllable lies, in samples
};

// Syllables at the given peaks with the given pauses (ms) between them, silence before and after, and noise of the
// given level under everything.
Row speak(const std::vector<std::string>& syllables, const std::vector<float>& peaks, const std::vector<int>& pausesMs,
          int leadMs, int tailMs, float noise) {
    Row row;
    row.samples.assign(std::size_t(samplesOf(leadMs)), 0.0f);
    for (std::size_t i = 0; i < syllables.size(); ++i) {
        if (i > 0)
            row.samples.insert(row.samples.end(), std::size_t(samplesOf(pausesMs[i - 1])), 0.0f);
        const int begin = int(row.samples.size());
        for (float sample : syllable(syllables[i]))
            row.samples.push_back(sample * peaks[i]);
        row.spoken.push_back({begin, int(row.samples.size())});
    }
    row.samples.insert(row.samples.end(), std::size_t(samplesOf(tailMs)), 0.0f);
    std::mt19937 generator(7);
    std::normal_distribution<float> hiss(0.0f, noise);
    for (float& sample : row.samples)
        sample += noise > 0.0f ? hiss(generator) : 0.0f;
    return row;
}

// Where the boundaries belong: the start of the first syllable, the middle of each pause, the end of the last.
std::vector<int> truth(const Row& row) {
    std::vector<int> expected{row.spoken.front().first};
    for (std::size_t i = 1; i < row.spoken.size(); ++i)
        expected.push_back((row.spoken[i - 1].second + row.spoken[i].first) / 2);
    expected.push_back(row.spoken.back().second);
    return expected;
}

struct SpokenCase {
    const char* name;
    std::vector<std::string> syllables;
    std::vector<float> peaks;
    std::vector<int> pausesMs;
    int leadMs;
    int tailMs;
    float noise;
};

std::ostream& operator<<(std::ostream& out, const SpokenCase& c) { return out << c.name; }

class SpokenRow : public ::testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenRow, EveryBoundaryLiesWhereTheCharactersMeet) {
    const SpokenCase& c = GetParam();
    const Row row = speak(c.syllables, c.peaks, c.pausesMs, c.leadMs, c.tailMs, c.noise);
    const PauseSplit split = PauseSplitter().boundaries(row.samples, kRate, int(c.syllables.size()));
    ASSERT_TRUE(split.problem.isEmpty()) << split.problem.toStdString();
    const std::vector<int> expected = truth(row);
    ASSERT_EQ(split.boundaries.size(), qsizetype(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(split.boundaries[qsizetype(i)], expected[i], samplesOf(kToleranceMs)) << "boundary " << i;
}

INSTANTIATE_TEST_SUITE_P(
    PauseSplitter, SpokenRow,
    ::testing::Values(
        SpokenCase{"clear pauses", {"yue4", "er2", "wan1", "wan1"}, {0.8f, 0.8f, 0.8f, 0.8f}, {300, 250, 350}, 400,
                   500, 0.0f},
        SpokenCase{"short pauses", {"xiao3", "xiao3", "de5", "chuan2", "er2"}, {0.7f, 0.7f, 0.7f, 0.7f, 0.7f},
                   {70, 60, 80, 60}, 200, 200, 0.0f},
        SpokenCase{"a noisy room", {"tian1", "shang4", "xing1", "xing1"}, {0.6f, 0.6f, 0.6f, 0.6f}, {150, 200, 120},
                   300, 300, 0.01f},
        SpokenCase{"a quiet microphone", {"lan2", "lan2", "de5", "tian1"}, {0.06f, 0.06f, 0.06f, 0.06f},
                   {200, 150, 200}, 300, 300, 0.0005f},
        SpokenCase{"some characters said softly", {"shan1", "shui3", "ren2", "kou3", "shou3"},
                   {0.9f, 0.15f, 0.6f, 0.1f, 0.8f}, {150, 120, 200, 150}, 250, 250, 0.002f},
        SpokenCase{"one character alone in a long recording", {"chuan2"}, {0.5f}, {}, 3000, 5000, 0.003f}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// A tone of `ms` at the given peak, or silence at peak 0.
std::vector<float> tone(int ms, float peak) {
    std::vector<float> samples(std::size_t(samplesOf(ms)));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = peak * float(std::sin(2.0 * std::numbers::pi * 220.0 * double(i) / kRate));
    return samples;
}

std::vector<float> joined(const std::vector<std::vector<float>>& parts) {
    std::vector<float> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

void expectBoundaries(const PauseSplit& split, const std::vector<int>& expectedMs) {
    ASSERT_TRUE(split.problem.isEmpty()) << split.problem.toStdString();
    ASSERT_EQ(split.boundaries.size(), qsizetype(expectedMs.size()));
    for (std::size_t i = 0; i < expectedMs.size(); ++i)
        EXPECT_NEAR(split.boundaries[qsizetype(i)], samplesOf(expectedMs[i]), samplesOf(kToleranceMs))
            << "boundary " << i;
}

TEST(PauseSplitter, WithTooFewPausesTheLongestStretchIsSharedEvenly) {
    // 200 ms and 600 ms of voice for three characters: the second stretch holds two.
    const auto samples = joined({tone(300, 0.0f), tone(200, 0.5f), tone(200, 0.0f), tone(600, 0.5f), tone(300, 0.0f)});
    expectBoundaries(PauseSplitter().boundaries(samples, kRate, 3), {300, 600, 1000, 1300});
}

TEST(PauseSplitter, OneUnbrokenStretchIsSplitEvenly) {
    const auto samples = joined({tone(100, 0.0f), tone(900, 0.5f), tone(100, 0.0f)});
    expectBoundaries(PauseSplitter().boundaries(samples, kRate, 3), {100, 400, 700, 1000});
}

TEST(PauseSplitter, OfMorePausesThanNeededTheLongestAndDeepestAreTaken) {
    const std::vector<float> hum = tone(150, 0.002f);  // far below the voice, yet not silence
    const auto samples = joined({tone(100, 0.0f), tone(200, 0.5f), tone(80, 0.0f), tone(200, 0.5f), tone(300, 0.0f),
                                 tone(200, 0.5f), hum, tone(200, 0.5f), tone(150, 0.0f), tone(200, 0.5f),
                                 tone(100, 0.0f)});
    // The 300 ms pause, then of the two 150 ms ones the silent one rather than the hum.
    expectBoundaries(PauseSplitter().boundaries(samples, kRate, 3), {100, 730, 1505, 1780});
}

TEST(PauseSplitter, RecordingsThatHoldNoRowAreRefusedInWords) {
    const struct {
        const char* name;
        std::vector<float> samples;
        int characters;
        const char* says;
    } cases[] = {
        {"nothing recorded", {}, 2, "听不到声音"},
        {"only a faint hiss", joined({tone(2000, 0.005f)}), 2, "听不到声音"},
        {"a word too short for the row", joined({tone(300, 0.0f), tone(150, 0.5f), tone(300, 0.0f)}), 4,
         "录音太短，不够读完这一行的 4 个字"},
        {"no characters", joined({tone(500, 0.5f)}), 0, "没有字"},
    };
    for (const auto& c : cases) {
        const PauseSplit split = PauseSplitter().boundaries(c.samples, kRate, c.characters);
        EXPECT_TRUE(split.boundaries.isEmpty()) << c.name;
        EXPECT_TRUE(split.problem.contains(QString::fromUtf8(c.says))) << c.name << ": " << split.problem.toStdString();
    }
}

}  // namespace
}  // namespace editor

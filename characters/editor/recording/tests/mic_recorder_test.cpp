/*
 * Tests MicRecorder against an in-memory capture that is fed samples through hear(). start() opens
 * the device and returns an empty string on success, collect() takes what has arrived so far and
 * returns its peak, and stop() takes the rest, lets the device go and returns the samples with any
 * problem. The tests cover conversion to MicRecorder::kSampleRate from several device rates,
 * sample order across collects, a second start dropping the first take, and the messages for a
 * missing microphone and a silent recording.
 */
#include "MicRecorder.h"

#include "MemorySoundCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace editor {
namespace {

// A 300 Hz sine with the given peak; for example, 16000 Hz and 700 ms gives 16000 * 700 / 1000 =
// 11200 samples.
std::vector<float> tone(int rate, int ms, float peak) {
    std::vector<float> samples(std::size_t(rate * ms / 1000));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = peak * float(std::sin(2.0 * std::numbers::pi * 300.0 * double(i) / rate));
    return samples;
}

// Largest absolute sample, or 0 for an empty vector.
float peakOf(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(MicRecorder, GivesWhatTheDeviceHeardAtTheVoiceFileRate) {
    for (int deviceRate : {16000, 44100, 48000}) {
        audio::MemorySoundCapture capture(deviceRate);
        MicRecorder recorder(capture);
        ASSERT_TRUE(recorder.start().isEmpty());
        EXPECT_TRUE(recorder.recording());
        capture.hear(tone(deviceRate, 700, 0.5f));
        recorder.collect();
        capture.hear(tone(deviceRate, 300, 0.5f));
        const MicRecording recording = recorder.stop();
        EXPECT_FALSE(recorder.recording());
        EXPECT_FALSE(capture.recording()) << "the device was not let go";
        EXPECT_TRUE(recording.problem.isEmpty()) << deviceRate;
        // 700 ms plus 300 ms is one second of sound, so whatever the device rate, the result holds
        // about kSampleRate samples.
        EXPECT_NEAR(double(recording.samples.size()), MicRecorder::kSampleRate, 1.0) << deviceRate;
        EXPECT_NEAR(peakOf(recording.samples), 0.5f, 0.03f) << deviceRate;
    }
}

TEST(MicRecorder, KeepsSamplesInOrderAcrossCollectsAndReportsEachCollectsPeak) {
    audio::MemorySoundCapture capture(MicRecorder::kSampleRate);
    MicRecorder recorder(capture);
    ASSERT_TRUE(recorder.start().isEmpty());
    capture.hear({0.1f, -0.3f});
    EXPECT_FLOAT_EQ(recorder.collect(), 0.3f);
    // Nothing new was heard since the last collect, so its peak is 0.
    EXPECT_FLOAT_EQ(recorder.collect(), 0.0f) << "samples collected twice";
    capture.hear({0.2f, 0.05f});
    EXPECT_EQ(recorder.stop().samples, (std::vector<float>{0.1f, -0.3f, 0.2f, 0.05f}));
}

TEST(MicRecorder, StartingAgainBeginsANewRecording) {
    audio::MemorySoundCapture capture(MicRecorder::kSampleRate);
    MicRecorder recorder(capture);
    ASSERT_TRUE(recorder.start().isEmpty());
    capture.hear({0.5f, 0.5f});
    recorder.collect();
    ASSERT_TRUE(recorder.start().isEmpty());
    capture.hear({0.4f});
    EXPECT_EQ(recorder.stop().samples, std::vector<float>{0.4f});
    // The second start opened the device again rather than going on with the first take.
    EXPECT_EQ(capture.openCalls(), 2);
}

TEST(MicRecorder, AMissingMicrophoneIsToldAndNothingRecords) {
    audio::MemorySoundCapture capture;
    capture.setMissing(true);
    MicRecorder recorder(capture);
    EXPECT_EQ(recorder.start(), QStringLiteral("找不到麦克风。请把麦克风接好，再点录音。"));
    EXPECT_FALSE(recorder.recording());
    const MicRecording recording = recorder.stop();
    EXPECT_TRUE(recording.samples.empty());
    // start already told of the missing device, so stop has neither samples nor a problem.
    EXPECT_TRUE(recording.problem.isEmpty());
}

TEST(MicRecorder, ASilentRecordingIsToldAsSuch) {
    const struct {
        const char* name;
        std::vector<float> heard;
        bool silent;
    } cases[] = {
        {"nothing at all", {}, true},
        {"a microphone turned down", tone(16000, 1000, 0.015f), true},
        {"a soft voice", tone(16000, 1000, 0.05f), false},
    };
    // A peak of 0.015 must count as silent and one of 0.05 must not, so the recorder's silence
    // limit lies between them.
    for (const auto& c : cases) {
        audio::MemorySoundCapture capture;
        MicRecorder recorder(capture);
        ASSERT_TRUE(recorder.start().isEmpty());
        capture.hear(c.heard);
        const MicRecording recording = recorder.stop();
        EXPECT_EQ(recording.problem.contains(QStringLiteral("没有录到声音")), c.silent) << c.name;
        // Even a recording reported as silent keeps every sample it heard.
        EXPECT_EQ(recording.samples.size(), c.heard.size()) << c.name;
    }
}

}  // namespace
}  // namespace editor

/*
 * Records from a sound capture device into a growing buffer: start opens the device, collect moves
 * the samples taken so far into the buffer and reports their peak, and stop collects the rest,
 * closes the device, resamples to 16 kHz when the device's rate differs, and flags a recording
 * with no loud sample.
 */
#include "MicRecorder.h"

#include "Resampler.h"

#include <algorithm>
#include <cmath>

namespace editor {

MicRecorder::~MicRecorder() {
    if (recording_)
        capture_.close();
}

QString MicRecorder::start() {
    // Starting again closes the device and drops any unfinished recording.
    if (recording_)
        capture_.close();
    recorded_.clear();
    recording_ = capture_.open();
    if (!recording_)
        return QStringLiteral("找不到麦克风。请把麦克风接好，再点录音。");
    return {};
}

float MicRecorder::collect() {
    if (!recording_)
        return 0.0f;
    const std::vector<float> taken = capture_.take();
    float peak = 0.0f;
    for (float sample : taken)
        peak = std::max(peak, std::abs(sample));
    recorded_.insert(recorded_.end(), taken.begin(), taken.end());
    return peak;
}

MicRecording MicRecorder::stop() {
    MicRecording recording;
    if (!recording_)
        return recording;
    // Collecting once more before closing keeps the last samples the device still holds, and the
    // rate is read while the device is still open.
    collect();
    const int rate = capture_.sampleRate();
    capture_.close();
    recording_ = false;
    recording.samples = rate == kSampleRate ? std::move(recorded_) : vordavoice::resample(recorded_, rate, kSampleRate);
    recorded_.clear();
    float peak = 0.0f;
    for (float sample : recording.samples)
        peak = std::max(peak, std::abs(sample));
    // Silence is judged on the samples given back, after resampling.
    if (peak < kSilentPeak)
        recording.problem = QStringLiteral("没有录到声音。请看看麦克风有没有打开、音量是不是太小，再录一次。");
    return recording;
}

}  // namespace editor

#pragma once

#include "SoundCapture.h"

#include <QString>

#include <vector>

namespace editor {

// What one recording gave: the samples at MicRecorder::kSampleRate, and what is wrong with them for the parent
// (empty when they hold a voice).
struct MicRecording {
    std::vector<float> samples;
    QString problem;
};

// Records the parent from the microphone, between start() and stop(), as mono samples at the rate of the voice
// file, whatever rate the device records at.
class MicRecorder {
public:
    static constexpr int kSampleRate = 16000;
    // Loudest sample below which a recording holds no voice.
    static constexpr float kSilentPeak = 0.02f;

    explicit MicRecorder(audio::SoundCapture& capture) : capture_(capture) {}
    ~MicRecorder();
    MicRecorder(const MicRecorder&) = delete;
    MicRecorder& operator=(const MicRecorder&) = delete;

    // Starts a new recording; empty when it runs, else why it cannot (no microphone).
    QString start();
    bool recording() const { return recording_; }
    // Moves what the device recorded since the last call into the recording and returns its loudest sample
    // (0 to 1), for a level meter; call it now and then while recording.
    float collect();
    // Ends the recording and gives it back; a recording that is not running gives nothing and no problem.
    MicRecording stop();

private:
    audio::SoundCapture& capture_;
    bool recording_ = false;
    std::vector<float> recorded_;  // at the device's rate
};

}  // namespace editor

#pragma once

#include "AudioEngine.h"

#include <functional>
#include <string>
#include <vector>

namespace audio {

// Test double of the audio engine: records every call with the virtual time at which it was made.
class RecordingEngine : public AudioEngine {
public:
    struct Call {
        std::string command;  // "open", "play", "stop", "pause" or "close"
        int from = 0;         // span of a "play"
        int to = 0;
        std::string path;     // file of an "open"
        long long at = 0;     // virtual time of the call
    };

    explicit RecordingEngine(std::function<long long()> clock = [] { return 0LL; }) : clock_(std::move(clock)) {}

    bool open(const std::string& path) override;
    void play(int fromMs, int toMs) override;
    void stop() override;
    void pause() override;
    void close() override;

    const std::vector<Call>& calls() const { return calls_; }
    // Only the "play" calls, in order.
    std::vector<Call> plays() const;
    void clear() { calls_.clear(); }
    // Makes open() report failure, as for a missing recording.
    void setOpenFails(bool fails) { openFails_ = fails; }

private:
    std::function<long long()> clock_;
    std::vector<Call> calls_;
    bool openFails_ = false;
};

}  // namespace audio

/*
 * Each engine command appends a Call stamped with the injected clock's current value, so tests can
 * check both order and timing. open() is logged even when it reports failure, and plays() filters
 * the log by command.
 */
#include "RecordingEngine.h"

namespace audio {

bool RecordingEngine::open(const std::string& path) {
    calls_.push_back({"open", 0, 0, path, clock_()});
    return !openFails_;
}

void RecordingEngine::play(int fromMs, int toMs) { calls_.push_back({"play", fromMs, toMs, {}, clock_()}); }

void RecordingEngine::stop() { calls_.push_back({"stop", 0, 0, {}, clock_()}); }

void RecordingEngine::pause() { calls_.push_back({"pause", 0, 0, {}, clock_()}); }

void RecordingEngine::close() { calls_.push_back({"close", 0, 0, {}, clock_()}); }

std::vector<RecordingEngine::Call> RecordingEngine::plays() const {
    std::vector<Call> result;
    for (const auto& call : calls_)
        if (call.command == "play") result.push_back(call);
    return result;
}

}  // namespace audio

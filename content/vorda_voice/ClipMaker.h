#pragma once

#include "SpanFitter.h"
#include "VoicePlan.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace vordavoice {

// Speaks the clips of the voice file, each word once: a clip with the same text, reading and length as one
// already made is the same samples again.
class ClipMaker {
public:
    ClipMaker(speech::SpanFitter& fitter, speech::Voice voice) : fitter_(fitter), voice_(voice) {}

    // The clip's words fitted into exactly `spanSamples` samples, as 16-bit samples.
    const std::vector<std::int16_t>& make(const PlannedClip& clip, std::size_t spanSamples);

    std::size_t wordsSpoken() const { return made_.size(); }

private:
    using Key = std::tuple<QString, QString, std::size_t>;

    speech::SpanFitter& fitter_;
    speech::Voice voice_;
    std::map<Key, std::vector<std::int16_t>> made_;
};

// The sample at or before a position in milliseconds, the way the player seeks.
std::size_t sampleAt(std::int64_t ms, int sampleRate);

// Writes the planned recording at the fitter's sample rate, one clip after another, straight to the file.
std::string writeVoice(const VoicePlan& plan, ClipMaker& maker, int sampleRate, const std::string& path);

}  // namespace vordavoice

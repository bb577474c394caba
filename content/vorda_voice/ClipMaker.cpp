/*
 * Turns planned clips into 16-bit samples and writes them to one FLAC file. make caches its result
 * by text, reading and span length, so each repeated word is fitted only once. writeVoice goes
 * through the plan's clips in order, turning their milliseconds into sample positions with
 * sampleAt and passing the cached samples to the writer. The first error stops the work and is
 * returned.
 */
#include "ClipMaker.h"

#include "SoundWriter.h"

#include <algorithm>
#include <cmath>

namespace vordavoice {

const std::vector<std::int16_t>& ClipMaker::make(const PlannedClip& clip, std::size_t spanSamples) {
    Key key{clip.text, clip.reading, spanSamples};
    auto found = made_.find(key);
    // The returned reference stays valid after later inserts because std::map nodes never move.
    if (found != made_.end()) return found->second;

    const speech::Phrase phrase{clip.text.toStdString(), clip.reading.toStdString()};
    const speech::FittedClip fitted = fitter_.fit(phrase, voice_, spanSamples);
    std::vector<std::int16_t> samples(fitted.samples.size());
    std::transform(fitted.samples.begin(), fitted.samples.end(), samples.begin(), [](float s) {
        // Clamped to [-1, 1] and scaled, e.g. 0.5 gives 16383.5, which lround makes 16384.
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return made_.emplace(std::move(key), std::move(samples)).first->second;
}

std::size_t sampleAt(std::int64_t ms, int sampleRate) {
    // A negative time becomes sample 0, and the result is truncated: 1 ms at 22050 Hz is sample
    // 22.
    return static_cast<std::size_t>(std::max<std::int64_t>(0, ms) * sampleRate / 1000);
}

std::string writeVoice(const VoicePlan& plan, ClipMaker& maker, int sampleRate, const std::string& path) {
    editor::SoundWriter writer;
    std::string problem =
        writer.open(path, editor::SoundWriter::Format::flac, sampleRate, 1, sampleAt(plan.lengthMs, sampleRate));
    for (const PlannedClip& clip : plan.clips) {
        // Checked at the top of the loop, so a failed open, or a failed write of the previous
        // clip, ends the loop before another write.
        if (!problem.empty()) return problem;
        const std::size_t begin = sampleAt(clip.from, sampleRate);
        const std::size_t end = sampleAt(clip.to, sampleRate);
        problem = writer.write(begin, maker.make(clip, end - begin));
    }
    // finish runs only when every write succeeded.
    return problem.empty() ? writer.finish() : problem;
}

}  // namespace vordavoice

/*
 * Turns lesson scripts into sound. SpokenPieces asks the speaker once for each distinct text, then
 * trims, levels and fades the samples and caches them by text. lessonSound places each step's
 * cached piece into a silent recording that starts at that step's start time.
 */
#include "LessonSound.h"

#include "SampleEdits.h"

namespace movies {

namespace {

constexpr int kWordsPerMinute = 100;
constexpr float kSilence = 0.02f;
constexpr float kPeak = 0.8f;

}  // namespace

SpokenPieces::SpokenPieces(speech::Speaker& speaker) : speaker_(speaker) {}

const std::vector<float>& SpokenPieces::piece(const QString& said) {
    // The cache is keyed by the exact text, so a repeated text returns the stored samples and does
    // not call the speaker again.
    auto found = pieces_.find(said);
    if (found != pieces_.end()) return found->second;
    const std::vector<float> raw = speaker_.say(said.toStdString(), speech::Voice::female, kWordsPerMinute);
    // One fiftieth of a second of samples, e.g. 320 at 16000 Hz; it is used as the trimming
    // padding and as both fade lengths.
    const std::size_t padding = static_cast<std::size_t>(speaker_.sampleRate() / 50);
    std::vector<float> trimmed = speech::trimSilence(raw, kSilence, padding);
    speech::normalisePeak(trimmed, kPeak);
    speech::fadeEdges(trimmed, padding, padding);
    // std::map nodes never move on insert, so the returned reference stays valid while more pieces
    // are added.
    return pieces_.emplace(said, std::move(trimmed)).first->second;
}

int SpokenPieces::lengthMs(const QString& said) {
    // Integer division truncates: 24000 samples at 16000 Hz give 1500 ms.
    return static_cast<int>(piece(said).size() * 1000 / static_cast<std::size_t>(sampleRate()));
}

speech::Recording lessonSound(const LessonScript& script, SpokenPieces& pieces) {
    speech::Recording recording(pieces.sampleRate(), script.lengthMs);
    for (const LessonStep& step : script.steps)
        if (!step.said.isEmpty()) recording.put(recording.sampleAt(step.speechStartMs), pieces.piece(step.said));
    return recording;
}

}  // namespace movies

#pragma once

#include "VoiceSamples.h"

#include <QString>

#include <vector>

namespace editor {

struct AppendResult {
    std::vector<ClipSpan> spans;  // where each appended clip lies in the new file, in the order given
    QString problem;              // empty on success; else what went wrong, in Chinese

    bool ok() const { return problem.isEmpty(); }
};

// Grows the voice file: writes a copy of it with new clips after its end, leaving every sample it held at its
// position, unchanged. The copy is FLAC, 16-bit, at the rate and with the channels of the current file (clips are
// brought to its rate and said on every channel). The file is streamed through, never held whole.
class VoiceAppender {
public:
    // Silence before each new clip: the end of what was there before, and the 90 ms before a character's span
    // that vorda plays as a lead-in, stay silent.
    static constexpr std::int32_t kGapMs = 250;
    // Silence after the last clip, so a player reaching the end of a clip never reaches the end of the file.
    static constexpr std::int32_t kTailMs = 1000;

    // Writes the grown file to `newVoicePath` (created or replaced, then flushed to the disk). Each span starts
    // at the clip's first sample and ends after its last one, to the millisecond the clip player seeks to. On
    // failure nothing is left at `newVoicePath`.
    AppendResult append(const QString& currentVoicePath, const std::vector<Samples>& clips,
                        const QString& newVoicePath);
};

}  // namespace editor

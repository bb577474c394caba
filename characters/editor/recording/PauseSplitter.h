#pragma once

#include <QString>
#include <QVector>

#include <vector>

namespace editor {

// Where the characters of a spoken row lie in its recording.
struct PauseSplit {
    // characterCount + 1 sample positions in ascending order: character i is spoken from boundaries[i] up to
    // boundaries[i + 1]. The first is where the speech starts, the last where it ends (leading and trailing silence
    // left out). Empty when `problem` is set.
    QVector<int> boundaries;
    // What is wrong with the recording, in words for the parent; empty when the boundaries are set.
    QString problem;
};

// Places the characters of a row that a parent read aloud, pausing a little between characters, from the pauses
// in the recording. The loudness of the recording is measured in 10 ms frames; a frame is voiced when it is loud
// enough for this recording (measured against its own loud parts and its own background noise, so a quiet or a
// noisy microphone works as well as a good one). Of the silent stretches between voiced ones, the characterCount - 1
// longest and deepest become the pauses between characters, each cut in its middle. When the parent ran characters
// together and there are fewer pauses than that, the longest voiced stretches are shared evenly among the
// characters left over.
class PauseSplitter {
public:
    // Loudest sample below which a recording counts as silent.
    static constexpr float kSilentPeak = 0.02f;
    // Shortest voiced time a character may have.
    static constexpr int kShortestCharacterMs = 80;
    // Kept before the first voiced frame and after the last one, for soft beginnings and endings of the voice.
    static constexpr int kMarginMs = 20;

    PauseSplit boundaries(const std::vector<float>& samples, int sampleRate, int characterCount) const;
};

}  // namespace editor

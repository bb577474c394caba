#pragma once

#include "LessonScript.h"
#include "Recording.h"
#include "Speaker.h"

#include <QString>
#include <map>
#include <vector>

namespace movies {

// The spoken pieces of the pinyin movies, each said once by the speaker in the female voice, slowly and clearly,
// with the silence around it cut off, and kept for every later use of the same text.
class SpokenPieces {
public:
    explicit SpokenPieces(speech::Speaker& speaker);

    const std::vector<float>& piece(const QString& said);
    int lengthMs(const QString& said);
    int sampleRate() const { return speaker_.sampleRate(); }

private:
    speech::Speaker& speaker_;
    std::map<QString, std::vector<float>> pieces_;
};

// The sound track of a script: every step's words at its speech start, silence elsewhere, as long as the script.
speech::Recording lessonSound(const LessonScript& script, SpokenPieces& pieces);

}  // namespace movies

#pragma once

#include "BookVoicer.h"
#include "MicTakes.h"

namespace editor {

class LessonVoicing;

// Voices a book: lessons with the computer's voice are spoken by espeak-ng from their pinyin; lessons with the
// microphone take their clips from what the parent recorded (every reading row and every new character must have
// been recorded). All clips are appended to the voice file in one go.
class SpokenBookVoicer : public BookVoicer {
public:
    SpokenBookVoicer(LessonVoicing& voicing, const MicTakes& takes) : voicing_(voicing), takes_(takes) {}

    Result voice(LessonBook& book, const QString& currentVoice, const QString& grownVoice) override;

private:
    LessonVoicing& voicing_;
    const MicTakes& takes_;
};

}  // namespace editor

#pragma once

#include "BookVoicer.h"
#include "MicTakes.h"

namespace editor {

class LessonVoicing;
class VoicingProgress;

// Voices a book: lessons with the computer's voice are spoken by espeak-ng from their pinyin; lessons with the
// microphone take their clips from what the parent recorded (every reading row and every new character must have
// been recorded). All clips are appended to the voice file in one go. `progress`, when given, is shown the clips
// and spoken characters as they are made, and may stop the voicing.
class SpokenBookVoicer : public BookVoicer {
public:
    SpokenBookVoicer(LessonVoicing& voicing, const MicTakes& takes, VoicingProgress* progress = nullptr)
        : voicing_(voicing), takes_(takes), progress_(progress) {}

    Result voice(LessonBook& book, const QString& currentVoice, const QString& grownVoice) override;

private:
    LessonVoicing& voicing_;
    const MicTakes& takes_;
    VoicingProgress* progress_;
};

}  // namespace editor

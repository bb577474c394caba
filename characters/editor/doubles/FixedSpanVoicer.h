#pragma once

#include "BookVoicer.h"

namespace editor {

// Test double of the voicer: every clip a lesson needs gets the next span of 500 ms from 900 000 ms on, and the
// grown voice file is the current one's bytes followed by one byte per clip, so a test sees which file was saved.
class FixedSpanVoicer : public BookVoicer {
public:
    Result voice(LessonBook& book, const QString& currentVoice, const QString& grownVoice) override;

    // Set to make every voicing fail with this message.
    QString failWith;
    int calls = 0;
};

}  // namespace editor

#pragma once

#include "VoiceSamples.h"

#include "Speaker.h"
#include "SpanFitter.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace vordavoice {
class ClipMaker;
class ResampledSpeaker;
}  // namespace vordavoice

namespace editor {

// An isolated character, spoken into a span as long as the default lessons give one.
struct Clip {
    Samples samples;
    QString problem;  // empty when spoken; else why not, in Chinese
};

// A lesson's reading: every character of its rows one after another, each in a slot of its own, with the span of
// each character inside the clip. Punctuation keeps its slot, silent, as the lesson's reading table lists it too.
struct ContinuousClip {
    Samples samples;
    std::vector<ClipSpan> characters;  // one per character of the rows, in order, relative to the clip's start
    QString problem;
};

// Speaks lessons from their pinyin with the speech engine of the default content, in the way the default voice
// file is spoken: each character fitted into its span at an unhurried rate, with the same voice.
class LessonVoicing {
public:
    // Spans as the default lessons place them: an isolated character takes 700 ms; in a reading every
    // character starts 480 ms after the one before and takes 450 ms of that.
    static constexpr std::int32_t kCharacterMs = 700;
    static constexpr std::int32_t kReadingStepMs = 480;
    static constexpr std::int32_t kReadingCharacterMs = 450;

    // `speaker` speaks at any rate; the clips come at kVoiceRate.
    explicit LessonVoicing(speech::Speaker& speaker, speech::Voice voice = speech::Voice::female);
    ~LessonVoicing();

    // A character read as `pinyin` (tone marks, e.g. "yuè").
    Clip speakCharacter(const QString& character, const QString& pinyin);

    // The rows as the lesson's reading table lists them (its name first, filler rows included). `pinyin` gives the
    // reading of each character in order: either one entry per character of the rows (empty for punctuation) or
    // one per spoken character only. `spoke`, when given, is told of each spoken character and returns false to
    // stop the reading.
    ContinuousClip speakRows(const QStringList& rows, const QStringList& pinyin,
                             const std::function<bool()>& spoke = {});
    // The characters of the rows that a reading speaks (letters and digits too, where the engine reads them).
    static int spokenCount(const QStringList& rows);

private:
    std::unique_ptr<vordavoice::ResampledSpeaker> resampled_;
    std::unique_ptr<speech::SpanFitter> fitter_;
    std::unique_ptr<vordavoice::ClipMaker> maker_;
};

}  // namespace editor

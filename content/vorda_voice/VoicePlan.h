#pragma once

#include "LessonReadings.h"
#include "QuizPhrases.h"
#include "SpanTable.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace vordavoice {

// One span of the voice file and what is said in it.
struct PlannedClip {
    std::int32_t from = 0;
    std::int32_t to = 0;
    QString text;     // the Chinese text, e.g. "只"
    QString reading;  // how the engine is to read it, pinyin with tone numbers ("zhi3"); empty: read the text
    QString origin;   // where the span comes from, for messages

    bool sameWords(const PlannedClip& other) const { return text == other.text && reading == other.reading; }
};

// Everything the voice file says, in file order, each span once, none overlapping another.
struct VoicePlan {
    std::vector<PlannedClip> clips;
    std::int32_t lengthMs = 0;  // the whole recording: past the last span of any kind, silent ones included
    QString problem;            // empty when the plan holds
};

// Silence left after the last span, so that a player reaching the end of a clip never reaches the end of the file.
inline constexpr std::int32_t kTailMs = 1000;

// True when the text holds a letter or digit to say; punctuation spans stay silent.
bool isSpoken(const QString& word);

// The spans of the lesson database (a character alone in "recnum", each lesson's reading character by character,
// read as the lesson reads it), the quiz phrases and the lesson readings of the reading rule, put in file order.
// Spans named twice for the same words are said once; two different words on one span, or overlapping spans,
// make the plan fail.
VoicePlan planVoice(const std::vector<NamedSpan>& named, const std::vector<QuizPhrase>& quiz,
                    const std::vector<LessonReading>& readings);

}  // namespace vordavoice

#pragma once

#include "PinyinLessonTable.h"

#include <QString>
#include <functional>
#include <vector>

namespace movies {

// The parts of a pinyin movie, in the order they come.
enum class LessonStage { Intro, Item, Reading, Tones, Example, Ending, Invitation, Rest };

// One stretch of a movie: what is on the screen from startMs to endMs and what is said inside it, from
// speechStartMs to speechEndMs (both equal to startMs when nothing is said).
struct LessonStep {
    LessonStage stage = LessonStage::Intro;
    int index = 0;         // which of the repeated steps of its stage this is, from 0
    int startMs = 0;
    int endMs = 0;
    int speechStartMs = 0;
    int speechEndMs = 0;
    QString said;          // pinyin with tone numbers; empty while nothing is said
    QString headline;      // the large text
    QString caption;       // the line under it
    int highlight = -1;    // the word of the headline being said, when the headline lists several
    QString picture;       // the drawing shown beside the headline, if any
};

struct LessonScript {
    std::vector<LessonStep> steps;
    int lengthMs = 0;

    const LessonStep& stepAt(int ms) const;  // the step on the screen at ms (the last one beyond the end)
};

// How long saying a pinyin text takes, in milliseconds.
using SpeechLength = std::function<int(const QString& said)>;

inline constexpr int kShortestLessonMs = 9000;
inline constexpr int kLongestLessonMs = 14500;
inline constexpr int kIdleMovieMs = 60000;

// The movie of one item: the item said three times, then the reading syllable of an initial or the four tones of a
// single final, then the example word said twice beside its picture, then a quiet look at all of it. The pauses
// between sayings shrink when a movie would run longer than kLongestLessonMs, and very slow speech says the example
// only once; the quiet end grows to reach kShortestLessonMs.
LessonScript lessonScript(const PinyinLesson& lesson, const SpeechLength& speechLength);

// The idle movie: the invitation said once near the start and shown for all of kIdleMovieMs. It loops while
// nothing is chosen, so the long quiet rest keeps the voice from coming back too often.
LessonScript idleScript(const ShownAndSaid& invitation, const SpeechLength& speechLength);

// One line per step, tab-separated: stage, index, start, end, speech start, speech end, said, headline, caption.
QString describeScript(const LessonScript& script);

QString stageName(LessonStage stage);

}  // namespace movies

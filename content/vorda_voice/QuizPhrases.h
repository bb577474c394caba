#pragma once

#include "QuizClips.h"

#include <QString>
#include <vector>

namespace vordavoice {

// A fixed clip of the listening quiz with what is said in it: Chinese text and its pinyin with tone marks.
struct QuizPhrase {
    vorda::QuizClip clip;
    QString text;
    QString pinyin;
    QString role;  // which clip this is, for messages
};

// The opening clips, the replay prompt, the three praises and the wrong-answer clip, in that order.
std::vector<QuizPhrase> quizPhrases();

}  // namespace vordavoice

#pragma once

#include "WordClip.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

namespace ui {
class Rnd;
}

namespace vorda {

// The three choices of a question, as 1-based numbers in wordlist, and the one that is spoken.
struct Question {
    std::int16_t choice_a = 0;
    std::int16_t choice_b = 0;
    std::int16_t choice_c = 0;
    std::int16_t target = 0;
};

// A number from 1 to n for a draw r in [0, 1): the integer part of n × r + 1.
int drawFromOne(int n, double r);

// The two characters of a lesson that sound alike and are never offered together; most lessons have none.
std::optional<std::pair<QString, QString>> homophonePair(std::int32_t lessonid);

// The homophone filters of the second and the third choice.
bool clash_b(std::int32_t lessonid, const QString& wordA, const QString& wordB);
bool clash_c(std::int32_t lessonid, const QString& wordA, const QString& wordB, const QString& wordC);

// Whether a word of the list may be shown as a choice at all: the marks "，" and "。" may not.
bool offerable(const QString& word);

// True when the draws of drawQuestion can end: the list holds three different offerable words of which at
// most one belongs to the lesson's homophone pair.
bool canOfferQuestion(const ClipList& wordlist, std::int32_t lessonid);

// Draws the three choices and the target of a new question, reseeding the generator first. Each choice is
// drawn again until it is offerable, differs in number and word from the choices before it and does not
// complete the lesson's homophone pair. Only call it for a list that canOfferQuestion accepts.
Question drawQuestion(const ClipList& wordlist, std::int32_t lessonid, ui::Rnd& rnd);

}  // namespace vorda

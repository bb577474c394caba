#pragma once

#include "CharacterMemory.h"

// vorda's figures for the parents' window: how many characters of each lesson are known, learning or not seen,
// and which characters the child mixes up.
namespace progress {

// A lesson's number and its characters (the ones its quiz may ask, each once), as vorda reads them from its lessons.
struct LessonCharacters {
    int lesson = 0;
    std::vector<QString> characters;
};

struct LessonKnowledge {
    int lesson = 0;
    int known = 0;
    int learning = 0;
    int notSeen = 0;
};

std::vector<LessonKnowledge> lessonKnowledge(const CharacterMemories& memories,
                                             const std::vector<LessonCharacters>& lessons, TimeMs now);

// Two characters taken for each other in the quiz (one spoken, the other chosen, either way round), a before b in
// the order of QString.
struct ConfusedPair {
    QString a;
    QString b;
    int times = 0;
};

// The pairs most often confused, most first (ties in the order of the pair), at most `most`.
std::vector<ConfusedPair> confusedPairs(const std::vector<Stamped<QuizAnswered>>& answers, int most = 10);

}  // namespace progress

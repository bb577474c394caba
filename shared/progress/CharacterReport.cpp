/*
 * Summarises mastery counts per lesson and the most frequent quiz mix-ups, from the memories and
 * the raw answers.
 */
#include "CharacterReport.h"

#include <algorithm>

namespace progress {

std::vector<LessonKnowledge> lessonKnowledge(const CharacterMemories& memories,
                                             const std::vector<LessonCharacters>& lessons, TimeMs now) {
    std::vector<LessonKnowledge> out;
    out.reserve(lessons.size());
    for (const auto& lesson : lessons) {
        LessonKnowledge k{lesson.lesson, 0, 0, 0};
        for (const auto& character : lesson.characters) {
            // A character never asked has no memory, so find gives null and it counts as not seen.
            switch (mastery(memories.find(character), now)) {
                case Mastery::Known:
                    ++k.known;
                    break;
                case Mastery::Learning:
                    ++k.learning;
                    break;
                case Mastery::NotSeen:
                    ++k.notSeen;
                    break;
            }
        }
        out.push_back(k);
    }
    return out;
}

std::vector<ConfusedPair> confusedPairs(const std::vector<Stamped<QuizAnswered>>& answers, int most) {
    std::map<std::pair<QString, QString>, int> counts;
    for (const auto& a : answers) {
        const QuizAnswered& q = a.event;
        // Right answers, answers with no choice, and choices equal to the spoken character are not
        // mix-ups.
        if (q.right || q.chosen.isEmpty() || q.chosen == q.target) continue;
        // minmax makes X spoken with Y chosen share a key with Y spoken with X chosen.
        ++counts[std::minmax(q.target, q.chosen)];
    }
    std::vector<ConfusedPair> pairs;
    pairs.reserve(counts.size());
    for (const auto& [pair, times] : counts) pairs.push_back({pair.first, pair.second, times});
    // The map already orders the pairs, so the stable sort keeps ties in that order.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const ConfusedPair& x, const ConfusedPair& y) { return x.times > y.times; });
    if (pairs.size() > static_cast<std::size_t>(std::max(0, most))) pairs.resize(static_cast<std::size_t>(most));
    return pairs;
}

}  // namespace progress

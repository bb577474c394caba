#include "LessonReadings.h"

#include "Module1.h"

namespace vordavoice {
namespace {

// CJK Unified Ideographs Extension A and the Unified Ideographs block.
constexpr char16_t firstHan = 0x3400;
constexpr char16_t lastHan = 0x9FFF;

}  // namespace

std::vector<LessonReading> lessonReadings(std::int32_t lastLesson) {
    std::vector<LessonReading> out;
    for (std::int32_t lesson = 1; lesson <= lastLesson; ++lesson) {
        for (char16_t c = firstHan; c <= lastHan; ++c) {
            // A span the rule can never give marks an entry it left alone.
            vorda::WordClip entry{QString(QChar(c)), -1, -1, QString()};
            vorda::fixreading(lesson, entry);
            if (entry.RECbegin == -1 && entry.RECend == -1) continue;
            out.push_back({lesson, entry.word, entry.RECbegin, entry.RECend, entry.pinyin});
        }
    }
    return out;
}

}  // namespace vordavoice

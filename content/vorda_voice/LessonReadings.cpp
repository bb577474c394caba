#include "LessonReadings.h"

#include "Module1.h"

#include <algorithm>

namespace vordavoice {

std::vector<LessonReading> lessonReadings(std::int32_t lastLesson) {
    std::vector<LessonReading> out;
    for (const vorda::ReadingRow& row : vorda::readingTable())
        if (row.lesson >= 1 && row.lesson <= lastLesson)
            out.push_back({row.lesson, row.word, row.begin, row.end, row.pinyin});
    const auto lessonThenWord = [](const LessonReading& a, const LessonReading& b) {
        return a.lesson != b.lesson ? a.lesson < b.lesson : a.word < b.word;
    };
    std::stable_sort(out.begin(), out.end(), lessonThenWord);
    // A later row for the same lesson and character wins, as it does when the program reads.
    const auto sameReading = [](const LessonReading& a, const LessonReading& b) {
        return a.lesson == b.lesson && a.word == b.word;
    };
    std::reverse(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end(), sameReading), out.end());
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace vordavoice

#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace vordavoice {

// A reading that the character trainer uses for one character in one lesson in place of the character table's:
// its own span of the voice file and its pinyin.
struct LessonReading {
    std::int32_t lesson = 0;
    QString word;
    std::int32_t from = 0;
    std::int32_t to = 0;
    QString pinyin;
};

// Every lesson reading the program knows (its reading table, which fixreading applies) in lessons 1 to lastLesson,
// one per lesson and character, ordered by lesson and character.
std::vector<LessonReading> lessonReadings(std::int32_t lastLesson = 999);

}  // namespace vordavoice

#pragma once

#include "WordClip.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace vorda {

// The lesson text as shown: every character followed by one space, except while the text built so far is
// still a plain number, and an empty line after each row-ending mark "，" "," ";" "；" "。".
QString layouttext(const QString& text);

// A lesson-specific reading: in lesson `lesson`, `word` is spoken from the clip begin..end and shown as `pinyin`.
struct ReadingRow {
    std::int32_t lesson;
    QString word;
    std::int32_t begin;
    std::int32_t end;
    QString pinyin;
};

// The lesson-specific readings, one row per lesson and character; a character read the same way in several
// lessons has a row for each.
const std::vector<ReadingRow>& readingTable();

// Lesson-specific readings: for the characters listed for lesson lessonid, the clip and the pinyin to use in
// place of those of the character table. Other lessons and characters are left as they are. True when the
// table has a row for the entry in that lesson.
bool fixreading(std::int32_t lessonid, WordClip& entry);

// True for the five marks after which layouttext breaks a row: "，" "," ";" "；" "。".
bool endsRow(const QString& ch);

// The characters of a text one by one (a character outside the Basic Multilingual Plane stays whole).
QStringList characters(const QString& text);

// How many UTF-16 units the character at `at` takes: 2 for a high surrogate followed by a low one, else 1.
qsizetype characterWidth(const QString& text, qsizetype at);

}  // namespace vorda

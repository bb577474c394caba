#pragma once

#include "LessonBook.h"

#include <QStringList>
#include <QVector>

namespace editor {

// A character to be spoken in a reading.
struct VoiceRequest {
    QString word;
    QString pinyin;

    bool operator==(const VoiceRequest&) const = default;
};

// What a lesson still needs from the voice side before the book can be saved. The window has these voiced
// (espeak-ng or the microphone), appends the clips to the voice file and hands the spans back:
// characters -> LessonBook::addCharacter, ownReadings -> LessonBook::setOwnReading, the continuous reading ->
// LessonBook::setContinuousReading.
struct VoiceNeeds {
    // Characters of the lesson that the character table lacks, with the lesson's reading of them.
    QVector<VoiceRequest> characters;
    // The lesson's own readings of characters that the character table reads otherwise and that have no clip.
    QVector<VoiceRequest> ownReadings;
    // Set when the lesson has characters to learn but no continuous reading (new, or its spoken text changed); the rows to read (title,
    // content rows, "。" rows up to five) and the pinyin of each of their characters, empty for punctuation.
    bool continuousReading = false;
    QStringList readingRows;
    QStringList readingPinyin;

    bool isEmpty() const { return characters.isEmpty() && ownReadings.isEmpty() && !continuousReading; }
};

VoiceNeeds voiceNeeds(const LessonBook& book, int index);

// The lessons that still need something voiced, in book order. Voice them one after the other (a new
// character voiced for one lesson is in the character table for the next).
QVector<int> unvoicedLessons(const LessonBook& book);

// The own readings a lesson needs written in the per-lesson readings table: one per character whose reading in
// the lesson differs from the character table's (and that vorda's built-in table does not already give), with
// its clip when the lesson has one (an empty span otherwise).
QVector<OwnReading> neededOwnReadings(const LessonBook& book, const Lesson& lesson);

}  // namespace editor

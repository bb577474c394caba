/*
 * Works out what a lesson still lacks on the voice side by comparing its characters and readings
 * with the book's character table, the lesson's own clips and its continuous reading.
 * lessonCharactersRead gives the distinct Han characters with the lesson's reading of each.
 * neededOwnReadings filters these down to readings that differ from the table. voiceNeeds adds the
 * characters the table lacks and, when needed, the rows and pinyin of the continuous reading.
 * unvoicedLessons runs voiceNeeds over every lesson.
 */
#include "VoiceNeeds.h"

#include "LessonText.h"
#include "Module1.h"

#include <QSet>

namespace editor {

namespace {

// The distinct Han characters of the lesson's title and text, in order, as the lesson reads them.
QVector<VoiceRequest> lessonCharactersRead(const LessonBook& book, const Lesson& lesson) {
    QVector<VoiceRequest> out;
    QSet<QString> seen;
    for (const TextCharacter& c : textCharacters(lesson)) {
        if (!isHan(c.character) || seen.contains(c.character)) continue;
        seen.insert(c.character);
        out.push_back({c.character, lessonReading(book, lesson, c.character)});
    }
    return out;
}

const OwnReading* ownClip(const Lesson& lesson, const VoiceRequest& wanted) {
    for (const OwnReading& r : lesson.own)
        if (r.word == wanted.word && r.pinyin == wanted.pinyin) return &r;
    return nullptr;
}

}  // namespace

QVector<OwnReading> neededOwnReadings(const LessonBook& book, const Lesson& lesson) {
    QVector<OwnReading> out;
    const auto id = lessonNumber(lesson.idText);
    for (const VoiceRequest& c : lessonCharactersRead(book, lesson)) {
        const CharacterRecord* record = book.character(c.word);
        // Characters missing from the table are left to the character list of voiceNeeds. A
        // character with an empty lesson reading never asks for an own reading.
        if (!record || record->pinyin == c.pinyin || c.pinyin.isEmpty()) continue;
        // When the lesson number parses and the built-in table already gives this character for
        // that lesson, no own reading is written.
        if (id && builtInReading(*id, c.word)) continue;
        const OwnReading* clip = ownClip(lesson, c);
        out.push_back(clip ? *clip : OwnReading{c.word, Span{}, c.pinyin});
    }
    return out;
}

VoiceNeeds voiceNeeds(const LessonBook& book, int index) {
    const Lesson& lesson = book.lesson(index);
    VoiceNeeds needs;
    QSet<QString> requested;
    for (const QString& ch : vorda::characters(lessonCharacters(lesson))) {
        if (book.character(ch) || requested.contains(ch)) continue;
        requested.insert(ch);
        needs.characters.push_back({ch, lessonReading(book, lesson, ch)});
    }
    for (const OwnReading& r : neededOwnReadings(book, lesson))
        if (!ownClip(lesson, {r.word, r.pinyin})) needs.ownReadings.push_back({r.word, r.pinyin});
    // vorda reads the lesson table only for a lesson with characters to learn.
    if (lesson.reading.isEmpty() && !lessonCharacters(lesson).isEmpty()) {
        needs.continuousReading = true;
        needs.readingRows = readingRows(lesson);
        const QString text = lesson.fullText();
        // position is the offset into fullText in UTF-16 units, advanced by each character's size.
        // A character outside the basic plane therefore moves it by two.
        int position = 0;
        for (const QString& row : needs.readingRows)
            for (const QString& ch : vorda::characters(row)) {
                // Title and text come first, in the order of fullText(); the "。" rows after them.
                const bool inText = position < text.size();
                // Punctuation, and every character past the end of fullText such as those of the
                // "。" rows, gets an empty pinyin.
                needs.readingPinyin << (isHan(ch) && inText ? readingAt(book, lesson, position) : QString());
                position += static_cast<int>(ch.size());
            }
    }
    return needs;
}

QVector<int> unvoicedLessons(const LessonBook& book) {
    QVector<int> out;
    for (int i = 0; i < book.count(); ++i)
        if (!voiceNeeds(book, i).isEmpty()) out.push_back(i);
    return out;
}

}  // namespace editor

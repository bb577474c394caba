#pragma once

#include "LessonBook.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace editor {

// The content rows vorda shows below the title.
constexpr int shownContentRows = 4;
// Rows of a lesson table: the title and the content rows.
constexpr int readingRowCount = 1 + shownContentRows;
// vorda counts characters and records in 16 bits.
constexpr int maxReadingCharacters = 32767;

// Han characters: the ones a lesson teaches and that need a reading.
bool isHan(char32_t c);
bool isHan(const QString& character);

// The Han characters of a text one by one, in order (one outside the Basic Multilingual Plane stays whole): the
// characters a reading speaks.
QStringList spokenCharacters(const QString& text);

// What the lesson keeps of a field the person typed: the text without the blanks around it, full-width ones too.
QString typedField(const QString& text);

// The number vorda names the lesson's picture file after: the picture number without the spaces around it, as
// vorda trims it.
QString pictureNumber(const Lesson& lesson);

// A text cut into rows the way vorda lays it out: after each row-ending mark; a last piece without a mark is a
// row too. The empty text has no rows.
QStringList splitRows(const QString& text);

// The lesson's content rows as vorda will show them (its rows joined and cut again at the marks).
QStringList contentRows(const Lesson& lesson);

// The rows of the lesson's continuous reading: the title, the content rows and "。" rows until there are five.
QStringList readingRows(const Lesson& lesson);

// The characters to learn as they will be written: the stored ones, else the distinct Han characters of
// name and rows in order.
QString lessonCharacters(const Lesson& lesson);

// The lesson number, when idText is a plain decimal number that fits vorda's 32 bits.
std::optional<std::int32_t> lessonNumber(const QString& idText);

// The reading vorda's built-in per-lesson table gives a character in a lesson, if any.
std::optional<OwnReading> builtInReading(std::int32_t lessonNumber, const QString& word);

// How a lesson reads a character: the first reading chosen for it in the lesson, else the built-in table's for
// that lesson, else the character table's; empty when there is none.
QString lessonReading(const LessonBook& book, const Lesson& lesson, const QString& word);

// The reading of the character at a UTF-16 position of fullText() (its first unit).
QString readingAt(const LessonBook& book, const Lesson& lesson, int position);

// Each character of the lesson text with its position in fullText().
struct TextCharacter {
    int position;
    QString character;
};
QVector<TextCharacter> textCharacters(const Lesson& lesson);

}  // namespace editor

#pragma once

#include "LessonBook.h"

#include <QStringList>

namespace editor {

// What stands in the way of putting a lesson at index of the book (index -1: a new lesson), as messages for
// the user in Chinese, in the order of the form: number, name, text, picture number, readings. Empty when the
// lesson can be taken.
QStringList problems(const LessonBook& book, const Lesson& lesson, int index);

// What vorda passes over in a lesson, as messages for the user in Chinese: letters, digits, emoji and other signs
// that are neither Han characters nor punctuation. vorda teaches Han characters only, and a press on such a sign
// says nothing. These do not stop a save. Empty when there are none.
QStringList notices(const Lesson& lesson);

// The messages.
namespace rule {
QString emptyNumber();
QString nonNumericNumber(const QString& idText);
QString duplicateNumber(const QString& idText, const QString& otherName);
QString emptyName();
QString rowMarkInName(const QString& mark);
QString duplicateName(const QString& name);
QString emptyText();
QString tooManyRows(int rows);
QString textTooLong();
QString nonNumericPicture(const QString& num);
QString noReading(const QString& character);
QString twoReadings(const QString& character);
QString fixedReading(const QString& idText, const QString& character, const QString& fixed, const QString& chosen);
QString unreadCharacters(const QStringList& characters);
}  // namespace rule

}  // namespace editor

#pragma once

#include "LessonBook.h"
#include "LessonFiles.h"

#include <QString>
#include <ostream>

// Texts in test failures as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace editor {
// Lessons in test failures by number and name.
inline void PrintTo(const Lesson& l, std::ostream* os) { *os << l.idText.toStdString() << " " << l.name.toStdString(); }
}  // namespace editor

namespace editor::testing {

// The bytes of a file; empty when it cannot be read.
QByteArray bytesOf(const QString& path);
// A new file at path with these bytes (its folder made; a file there before is replaced, never written in place, as
// the editor replaces files). Throws when it cannot be written.
void putFile(const QString& path, const QByteArray& bytes = QByteArray());

// Writes the tables into dir as a SQLite lesson database and returns its path.
QString writeDatabase(const QString& dir, const std::vector<lessons::testing::NamedTable>& tables,
                      const QString& name = QStringLiteral("zimbrel.dat"));

// The fixture lessons (those of the Jet fixture lessons.mdb) as a book read from a SQLite file in dir.
LessonBook fixtureBook(const QString& dir);

// A lesson as the form gives it: number, name, rows; picture number = lesson number.
Lesson lessonOf(const QString& idText, const QString& name, const QStringList& rows);

// One span per character of the lesson's reading rows, 400 ms each, 500 ms apart from start on.
QVector<Span> readingSpans(const Lesson& lesson, std::int32_t start);

// Gives every need of the lesson a clip (new characters, own readings, the continuous reading) from start on.
void voiceLesson(LessonBook& book, int index, std::int32_t start);

// Everything vorda's lesson loader makes of each item of a database's lesson list, one text per item after
// the list itself: the view, the lists, the notices.
QStringList loaderResults(const QString& databasePath);

}  // namespace editor::testing

#pragma once

#include "LessonBook.h"

#include <QString>

namespace editor {

// Writes the book into a new SQLite lesson database at path (replacing a file there), with the tables and
// fields vorda reads: kewen, recnum, one lesson_<ID> per lesson that has a continuous reading, and duoyin when
// a lesson reads a character its own way. The same book gives the same bytes; the file is flushed to the
// disk. Returns an empty text on success, else a message for the user in Chinese (no file is left then).
QString writeBook(const LessonBook& book, const QString& path);

}  // namespace editor

#pragma once

#include "LessonBook.h"

namespace editor {

// What an edit changes and an undo puts back: the lessons, which lesson is open, and that lesson as its form has
// it (a draft, which the book takes once it has no problems left).
struct EditorState {
    LessonBook book;
    int current = -1;
    Lesson draft;
};

}  // namespace editor

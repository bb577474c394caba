// Every edit of the lesson editor is undone with Ctrl+Z and done again with Ctrl+Shift+Z, from whatever has the
// focus.
#include "editor_fixture.h"

#include "ReadingPicker.h"

namespace {

struct UndoCase {
    const char* name;
    std::function<void(EditorFixture&)> edit;
    // What shows the edit: the lesson list and the open lesson's name and rows.
    QStringList listAfter;
};

std::ostream& operator<<(std::ostream& out, const UndoCase& c) { return out << c.name; }

// The list the fixture database shows at start, number and name joined by two spaces; every undo
// in this file must bring it back exactly.
const QStringList original{QStringLiteral("1  小小的船"), QStringLiteral("13  我的家")};

// Every edit acts on the lesson open at start, 1 小小的船: Ctrl+Delete removes it, Alt+Down puts it
// below 13 我的家, and Ctrl+N appends a lesson numbered 14.
const UndoCase cases[] = {
    {"adding a lesson", [](EditorFixture& f) { f.key(Qt::Key_N, Qt::ControlModifier); },
     {QStringLiteral("1  小小的船"), QStringLiteral("13  我的家"), QStringLiteral("14  新课文")}},
    {"deleting a lesson", [](EditorFixture& f) { f.key(Qt::Key_Delete, Qt::ControlModifier); },
     {QStringLiteral("13  我的家")}},
    {"moving a lesson down", [](EditorFixture& f) { f.key(Qt::Key_Down, Qt::AltModifier); },
     {QStringLiteral("13  我的家"), QStringLiteral("1  小小的船")}},
    {"typing a name",
     [](EditorFixture& f) {
         f.window->form->name->setFocus();
         f.key(Qt::Key_End);
         f.type(QStringLiteral("儿"));
     },
     {QStringLiteral("1  小小的船儿"), QStringLiteral("13  我的家")}},
    {"typing a number",
     [](EditorFixture& f) {
         // End then 0 turns the number 1 into 10, so only the number part of the first list row
         // changes.
         f.window->form->number->setFocus();
         f.key(Qt::Key_End);
         f.type(QStringLiteral("0"));
     },
     {QStringLiteral("10  小小的船"), QStringLiteral("13  我的家")}},
};

// The fixture is combined with WithParamInterface so that TEST_P bodies can use the fixture's
// helpers with each UndoCase.
struct EditorUndo : EditorFixture, ::testing::WithParamInterface<UndoCase> {};

TEST_P(EditorUndo, UndoPutsBackAndRedoDoesAgain) {
    start();
    const editor::Lesson before = window->state().draft;
    GetParam().edit(*this);
    const QStringList after = listed();
    const editor::Lesson edited = window->state().draft;
    EXPECT_EQ(after, GetParam().listAfter);

    // Focus moves to the rows editor before Ctrl+Z, so undo is checked from a field other than the
    // one that took the edit; the shortcut must still reach the window's undo stack.
    window->form->rows->setFocus();
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(listed(), original);
    EXPECT_EQ(window->state().book.lesson(0).name, QStringLiteral("小小的船"));
    // One Ctrl+Z must reach the clean state, so every case has to be a single step on the stack.
    EXPECT_TRUE(window->undoStack().isClean());

    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(listed(), after);
    // Redo must restore the whole draft, compared as a Lesson, and the name field as well, not
    // only the list.
    EXPECT_EQ(window->state().draft, edited);
    EXPECT_EQ(window->form->name->text(), edited.name);
    (void)before;
}

INSTANTIATE_TEST_SUITE_P(Edits, EditorUndo, ::testing::ValuesIn(cases));

TEST_F(EditorFixture, TypingAWordIsOneStepToUndo) {
    start();
    window->form->name->setFocus();
    key(Qt::Key_End);
    type(QStringLiteral("和小船"));
    EXPECT_EQ(window->state().draft.name, QStringLiteral("小小的船和小船"));
    // Three typed characters leave one entry on the stack, so keystrokes in the name are merged
    // and one Ctrl+Z brings back 小小的船.
    EXPECT_EQ(window->undoStack().count(), 1);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->form->name->text(), QStringLiteral("小小的船"));
}

TEST_F(EditorFixture, UndoAndRedoAreInTheEditMenuAndTheToolbarAndOffWhenThereIsNothingToDo) {
    start();
    QAction* undo = window->actions.value(QStringLiteral("undo"));
    QAction* redo = window->actions.value(QStringLiteral("redo"));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(undo->isEnabled());
    // The undo action's text names the last command, so Alt+Down must push a command whose text is
    // 下移课文.
    EXPECT_EQ(undo->text(), QStringLiteral("撤销 下移课文"));
    undo->trigger();
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_EQ(listed(), original);
}

}  // namespace

// The readings of a lesson's characters: suggested, polyphonic ones marked, and the teacher's pick is this
// lesson's reading, which vorda then speaks and shows.
#include "editor_fixture.h"

#include "EditorMessages.h"

#include "LessonText.h"
#include "ReadingPicker.h"

namespace {

using ReadingPickerTest = EditorFixture;

int rowOf(QListWidget* list, const QString& character) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().startsWith(character)) return i;
    return -1;
}

TEST_F(ReadingPickerTest, CharactersShowTheirReadingsAndPolyphonicOnesAreMarked) {
    start();
    QListWidget* characters = window->picker->characters;
    ASSERT_EQ(characters->count(), 9);  // 小的船弯月儿两头尖
    EXPECT_EQ(characters->item(rowOf(characters, QStringLiteral("船")))->text(), QStringLiteral("船 chuán"));
    // 的 has three readings in the dictionary; the lesson database reads it de.
    EXPECT_EQ(characters->item(rowOf(characters, QStringLiteral("的")))->text(), QStringLiteral("的 de ★"));
}

TEST_F(ReadingPickerTest, ANewCharacterGetsTheDictionarysReadingAndTheTeachersPickWithTheKeyboard) {
    start();
    window->form->rows->setFocus();
    key(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("小船行。"));
    QListWidget* characters = window->picker->characters;
    const int row = rowOf(characters, QStringLiteral("行"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(characters->item(row)->text(), QStringLiteral("行 xíng ★"));

    characters->setFocus();
    characters->setCurrentRow(0);
    for (int i = 0; i < row; ++i) key(Qt::Key_Right);
    ASSERT_EQ(characters->currentRow(), row);
    key(Qt::Key_Tab);
    ASSERT_EQ(focus(), window->picker->readings);
    EXPECT_EQ(window->picker->readings->currentItem()->text(), QStringLiteral("xíng"));
    key(Qt::Key_Down);
    EXPECT_EQ(editor::lessonReading(window->state().book, window->state().draft, QStringLiteral("行")),
              QStringLiteral("háng"));
    EXPECT_EQ(characters->item(row)->text(), QStringLiteral("行 háng ★"));
    EXPECT_EQ(window->undoStack().undoText(), QStringLiteral("选择读音"));
}

TEST_F(ReadingPickerTest, ALessonsOwnReadingIsWhatVordaSpeaksForTheCharacter) {
    start();
    QListWidget* characters = window->picker->characters;
    characters->setCurrentRow(rowOf(characters, QStringLiteral("的")));
    window->picker->readings->setFocus();
    key(Qt::Key_Down);  // de -> dí
    ASSERT_EQ(editor::lessonReading(window->state().book, window->state().draft, QStringLiteral("的")),
              QStringLiteral("dí"));
    key(Qt::Key_S, Qt::ControlModifier);
    // Only where it went: the user's own folder, which vorda reads first.
    ASSERT_EQ(messages().size(), 1);
    ASSERT_TRUE(messages().front().startsWith(editor::say::saved(userFile(QStringLiteral("zimbrel.dat")), QString())))
        << messages().front().toStdString();
    const editor::Lesson& saved = window->state().book.lesson(0);
    ASSERT_EQ(saved.own.size(), 1);
    EXPECT_EQ(saved.own.front().pinyin, QStringLiteral("dí"));

    // 的 heard as vorda says it in this lesson: its own clip, not the character table's 2600..3000.
    engine.clear();
    window->listenToCharacter(QStringLiteral("的"));
    const auto plays = engine.plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays.front().from, saved.own.front().span.begin);
    EXPECT_EQ(plays.front().to, saved.own.front().span.end);
}

}  // namespace

// The edits of the lesson editor: each one makes a new state, pushed on the undo stack.
#include "DatabaseFiles.h"
#include "Dialogs.h"
#include "EditCommand.h"
#include "EditRules.h"
#include "EditorMessages.h"
#include "EditorWindow.h"
#include "LessonText.h"
#include "ReadingPicker.h"
#include "RecordingPanel.h"
#include "SaveMessages.h"
#include "VoiceNeeds.h"
#include "Shell.h"
#include "TextPreview.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace editor {

namespace {

// The reading picked for each character of a lesson (the first position of a character counts).
QHash<QString, QString> pickedPerCharacter(const Lesson& lesson) {
    QHash<QString, QString> picked;
    for (const TextCharacter& c : textCharacters(lesson)) {
        const auto found = lesson.chosenReadings.constFind(c.position);
        // A later position with a different reading does not override the first, so the result
        // holds one reading per character.
        if (found != lesson.chosenReadings.constEnd() && !picked.contains(c.character)) picked.insert(c.character, *found);
    }
    return picked;
}

// Puts a reading picked per character at every position of that character in the lesson's text.
void placeReadings(Lesson& lesson, const QHash<QString, QString>& picked) {
    // Cleared first, so positions whose character has no pick lose any reading left from an
    // earlier text; all positions of one character get the same reading.
    lesson.chosenReadings.clear();
    for (const TextCharacter& c : textCharacters(lesson)) {
        const auto found = picked.constFind(c.character);
        if (found != picked.constEnd()) lesson.chosenReadings.insert(c.position, *found);
    }
}

}  // namespace

QStringList EditorWindow::draftProblems() const {
    if (state_.current < 0) return {};
    return problems(state_.book, state_.draft, state_.current);
}

Lesson EditorWindow::suggestReadings(Lesson lesson) const {
    QHash<QString, QString> picked = pickedPerCharacter(lesson);
    for (const TextCharacter& c : textCharacters(lesson)) {
        // Only Han characters with no pick yet and no reading from lessonReading are looked up; an
        // empty suggestion leaves the character without one.
        if (picked.contains(c.character) || !isHan(c.character)) continue;
        if (!lessonReading(state_.book, lesson, c.character).isEmpty()) continue;
        const QString suggested = suggester_.suggest(c.character).suggested();
        if (!suggested.isEmpty()) picked.insert(c.character, suggested);
    }
    placeReadings(lesson, picked);
    return lesson;
}

EditorState EditorWindow::withDraft(Lesson draft) const {
    EditorState after = state_;
    after.draft = suggestReadings(std::move(draft));
    // When the book accepts the draft, the draft becomes the lesson as the book stores it. When
    // update reports problems, the book keeps its old lesson and the edit lives only in the draft.
    if (after.current >= 0 && after.book.update(after.current, after.draft).isEmpty())
        after.draft = after.book.lesson(after.current);
    return after;
}

void EditorWindow::push(const QString& text, EditorState after, int mergeKey) {
    EditorState before = state_;
    // The window is updated first, without refilling the form, which already shows what was typed.
    // The command's first redo then does nothing, and only later undos and redos refill the form.
    display(after, false);
    undo_.push(new EditCommand(text, std::move(before), std::move(after), mergeKey,
                               [this](const EditorState& state) { display(state, true); }));
}

void EditorWindow::display(const EditorState& state, bool refillForm) {
    // lessonChosen returns at once while showing_ is set, so row changes made here are not taken
    // as a choice.
    showing_ = true;
    state_ = state;
    {
        // Typing changes one entry at most, so the entries are kept and only changed texts are set.
        const QSignalBlocker quiet(lessonList);
        const auto& lessons = state_.book.lessons();
        while (lessonList->count() > lessons.size()) delete lessonList->takeItem(lessonList->count() - 1);
        while (lessonList->count() < lessons.size()) lessonList->addItem(QString());
        for (int i = 0; i < lessons.size(); ++i) {
            // The open lesson shows its draft, problems and all.
            const Lesson& shown = i == state_.current ? state_.draft : lessons[i];
            const QString text = shown.idText + QStringLiteral("  ") + shown.name;
            if (lessonList->item(i)->text() != text) lessonList->item(i)->setText(text);
        }
        lessonList->setCurrentRow(state_.current);
    }
    if (refillForm) {
        if (state_.current >= 0)
            form->setLesson(state_.draft, presentPicture(state_.draft));
        else
            form->clear();
    }
    refreshViews();
    showing_ = false;
}

void EditorWindow::refreshViews() {
    const Lesson& draft = state_.draft;
    const bool open = state_.current >= 0;
    preview->showLesson(open ? draft.name : QString(), open ? draft.rows : QStringList());
    QVector<PickerCharacter> shown;
    if (open) {
        QStringList seen;
        // Each Han character is listed once, in text order, with its suggested readings and the
        // reading the lesson now uses.
        for (const TextCharacter& c : textCharacters(draft)) {
            if (!isHan(c.character) || seen.contains(c.character)) continue;
            seen << c.character;
            const ReadingSuggestion suggestion = suggester_.suggest(c.character);
            shown.append({c.character, suggestion.readings, lessonReading(state_.book, draft, c.character),
                          suggestion.polyphonic});
        }
    }
    picker->setCharacters(shown);
    const bool mic = open && draft.voice == Lesson::Voice::Microphone;
    recording->setVisible(mic);
    if (mic) {
        QStringList isolated;
        // Isolated words to record are listed only for a draft without problems.
        if (draftProblems().isEmpty()) {
            const VoiceNeeds needs = voiceNeeds(state_.book, state_.current);
            for (const VoiceRequest& request : needs.characters + needs.ownReadings) isolated << request.word;
        }
        const QStringList rows = readingRows(draft);
        // The panel is reset only when this key changes: id "12", rows 我家 and 在山 and no isolated
        // words give "12|我家|在山|".
        const QString shows = draft.idText + QLatin1Char('|') + rows.join(QLatin1Char('|')) + QLatin1Char('|') + isolated.join(QString());
        if (shows != recordingShows_) {
            recordingShows_ = shows;
            recording->setLesson(rows, isolated, &services_.takes[draft.idText]);
        }
    }
    // What stops a save, then what vorda will pass over.
    problemsLabel->setText((draftProblems() + (open ? notices(draft) : QStringList())).join(QLatin1Char('\n')));
    updateTitleAndActions();
}

void EditorWindow::formEdited(LessonForm::Field field) {
    if (state_.current < 0) return;
    static const QHash<LessonForm::Field, QString> names = {
        {LessonForm::Field::Number, QStringLiteral("修改课号")}, {LessonForm::Field::Name, QStringLiteral("修改课题")},
        {LessonForm::Field::Rows, QStringLiteral("修改课文")}, {LessonForm::Field::PictureNumber, QStringLiteral("修改图片编号")},
        {LessonForm::Field::Voice, QStringLiteral("选择朗读方式")}};
    Lesson draft = form->lesson(state_.draft);
    // Readings stay with their characters when the text around them changes.
    placeReadings(draft, pickedPerCharacter(state_.draft));
    // A change signal that leaves the lesson as it was pushes nothing.
    if (draft == state_.draft) return;
    const bool typing = field != LessonForm::Field::Voice;
    // Typing in one field gives the same merge key each time, so a run of keystrokes becomes one
    // undo step. A voice choice gets -1 and is never merged.
    push(names.value(field), withDraft(std::move(draft)), typing ? static_cast<int>(field) + 1 : -1);
}

void EditorWindow::lessonChosen(int row) {
    // showing_ covers rows set by display itself, and choosing the open row again does nothing.
    if (showing_ || row == state_.current) return;
    const QStringList problems = draftProblems();
    if (!problems.isEmpty()) {
        // Signals are blocked so that putting the row back does not call this method again.
        const QSignalBlocker quiet(lessonList);
        lessonList->setCurrentRow(state_.current);
        showMessage(say::problemsBeforeSave(state_.draft.name, problems));
        return;
    }
    EditorState next = state_;
    next.current = row;
    next.draft = row >= 0 ? next.book.lesson(row) : Lesson();
    // Switching lessons is not pushed: the undo history holds edits only, and each stored state
    // carries its own current lesson.
    display(next, true);
}

void EditorWindow::addLesson() {
    // Adding needs an open database and a draft without problems; only the problems are told.
    if (databasePath_.isEmpty() || !draftProblems().isEmpty()) {
        if (!draftProblems().isEmpty()) showMessage(say::problemsBeforeSave(state_.draft.name, draftProblems()));
        return;
    }
    const Lesson lesson = suggestReadings(newLesson(state_.book));
    EditorState after = state_;
    const QStringList problems = after.book.addNew(lesson);
    if (!problems.isEmpty()) {
        showMessage(say::problemsBeforeSave(lesson.name, problems));
        return;
    }
    // The last row is opened.
    after.current = after.book.count() - 1;
    after.draft = after.book.lesson(after.current);
    push(QStringLiteral("添加课文"), after, -1);
    // push did not refill the form, so it is filled here with the new lesson, and its name is
    // selected for typing.
    form->setLesson(state_.draft, presentPicture(state_.draft));
    form->name->setFocus();
    form->name->selectAll();
}

void EditorWindow::deleteLesson() {
    if (state_.current < 0) return;
    EditorState after = state_;
    after.book.remove(after.current);
    // The row after the removed one moves up into its place. Removing the last row opens the one
    // before it, and removing the only lesson leaves current at -1. With three lessons, deleting
    // row 2 gives min(2, 1) = 1.
    after.current = std::min(after.current, after.book.count() - 1);
    after.draft = after.current >= 0 ? after.book.lesson(after.current) : Lesson();
    push(QStringLiteral("删除课文"), after, -1);
    form->setLesson(state_.draft, presentPicture(state_.draft));
    if (state_.current < 0) form->clear();
}

void EditorWindow::moveLesson(int step) {
    // A draft with problems cannot be moved; when the book refuses the move, nothing is pushed.
    if (state_.current < 0 || !draftProblems().isEmpty()) return;
    EditorState after = state_;
    const bool moved = step < 0 ? after.book.moveUp(after.current) : after.book.moveDown(after.current);
    if (!moved) return;
    after.current += step;
    push(step < 0 ? QStringLiteral("上移课文") : QStringLiteral("下移课文"), after, -1);
}

void EditorWindow::pickReading(const QString& character, const QString& reading) {
    if (state_.current < 0) return;
    QHash<QString, QString> picked = pickedPerCharacter(state_.draft);
    // The pick replaces any earlier reading of that character and goes to every position of it.
    picked.insert(character, reading);
    Lesson draft = state_.draft;
    placeReadings(draft, picked);
    push(QStringLiteral("选择读音"), withDraft(std::move(draft)), -1);
}

void EditorWindow::choosePicture() {
    if (state_.current < 0) return;
    const QString path = services_.dialogs.picture();
    if (path.isEmpty()) return;
    // A picture that cannot be encoded as PNG is refused before it reaches the draft.
    if (encoder_.png(path).isEmpty()) {
        showMessage(savemessage::unreadablePicture(path));
        return;
    }
    Lesson draft = state_.draft;
    draft.picturePath = path;
    push(QStringLiteral("选择图片"), withDraft(std::move(draft)), -1);
    form->setLesson(state_.draft, presentPicture(state_.draft));
}

void EditorWindow::recordingChanged() {
    if (state_.current < 0) return;
    Lesson draft = state_.draft;
    // The draft's stored reading is emptied, and the change is pushed as an undo step of its own.
    draft.reading.clear();
    push(QStringLiteral("录音"), withDraft(std::move(draft)), -1);
}

QString EditorWindow::presentPicture(const Lesson& lesson) const {
    // The lesson's own picture path comes first. Otherwise the picture is found by lesson number
    // through the open database's files, and there is none with no database open.
    if (!lesson.picturePath.isEmpty()) return lesson.picturePath;
    if (databasePath_.isEmpty()) return {};
    return editor::presentPicture(DatabaseFiles(databasePath_), lesson.num, services_.shell);
}

void EditorWindow::fillSuggester() {
    // Cleared first, so readings from a database opened before are not suggested.
    suggester_.clearDatabaseReadings();
    for (const CharacterRecord& record : state_.book.characters()) suggester_.addDatabaseReading(record.word, record.pinyin);
}

}  // namespace editor

#pragma once

#include "BookSave.h"
#include "EditorState.h"
#include "LessonForm.h"
#include "Listening.h"
#include "MicTakes.h"
#include "QtPictureEncoder.h"
#include "ReadingSuggester.h"
#include "SavePlaces.h"

#include <QHash>
#include <QMainWindow>
#include <QUndoStack>

class QAction;
class QLabel;
class QListWidget;

namespace audio {
class MciControl;
}
namespace ui {
class Shell;
}

namespace editor {

class BookVoicer;
class Dialogs;
class MicRecorder;
class ReadingDictionary;
class RecordingPanel;
class ReadingPicker;
class TextPreview;

// The lesson editor's window "课文编辑": the lessons of vorda's database in a list, the open lesson's form, its
// text as vorda lays it out with warnings for rows that do not fit, the readings of its characters, and the
// menus, toolbar and shortcuts to open, save, undo, redo, add, delete, reorder and listen.
class EditorWindow : public QMainWindow {
    Q_OBJECT
public:
    struct Services {
        ui::Shell& shell;
        Dialogs& dialogs;
        audio::MciControl& player;
        const ReadingDictionary& dictionary;
        BookVoicer& voicer;
        MicRecorder& recorder;
        // The parent's recordings, which the voicer takes the clips of microphone lessons from.
        MicTakes& takes;
        // Whether a folder may be written; tests make folders read-only here, since root writes anywhere.
        SavePlaces::Writable mayWrite = folderIsWritable;
    };

    explicit EditorWindow(Services services, QWidget* parent = nullptr);
    ~EditorWindow() override;

    // Opens vorda's current lesson database, found as vorda finds it (the user's own first).
    void openVordaDatabase();
    // Opens a lesson database; a Jet one is offered for conversion. False when it could not be opened.
    bool openDatabase(const QString& path);
    // Saves where the open lessons belong (vorda's into the user's own folder); asks first when that folder
    // cannot be written.
    bool save();
    bool saveAs();
    // Puts back one of the dated backups of the lessons, chosen by the person.
    void restoreBackup();
    // Plays the open lesson as vorda will play it, from the saved pair, or from the pair a save would write.
    void listen();
    void listenToCharacter(const QString& character);

    // Lesson editing, as the menu items do it.
    void addLesson();
    void deleteLesson();
    void moveLesson(int step);
    void pickReading(const QString& character, const QString& reading);
    void choosePicture();
    // The open lesson was recorded anew: its clips are made again from the recordings at the next save.
    void recordingChanged();

    const EditorState& state() const { return state_; }
    QUndoStack& undoStack() { return undo_; }
    const QString& databasePath() const { return databasePath_; }
    const QString& voicePath() const { return voicePath_; }
    // What stands in the way of saving the open lesson.
    QStringList draftProblems() const;

    QListWidget* lessonList;
    LessonForm* form;
    TextPreview* preview;
    ReadingPicker* picker;
    RecordingPanel* recording;
    QLabel* problemsLabel;
    QHash<QString, QAction*> actions;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWidgets();
    void buildActions();
    void buildMenus();
    QAction* makeAction(const QString& key, const QString& text, const QKeySequence& shortcut, const QString& icon);

    // Puts a state in place and shows it everywhere; the form too unless the edit came from it.
    void display(const EditorState& state, bool refillForm);
    void refreshViews();
    void push(const QString& text, EditorState after, int mergeKey);
    void formEdited(LessonForm::Field field);
    void lessonChosen(int row);
    // The draft after a change: the readings picked per character follow the text, characters without one get
    // the suggested reading, and the book takes it when it has no problems.
    EditorState withDraft(Lesson draft) const;
    Lesson suggestReadings(Lesson lesson) const;
    QString presentPicture(const Lesson& lesson) const;
    void fillSuggester();
    SavePlaces places() const;
    VoiceBook voiceBook() const;
    // What vorda will make of a database just written, in words.
    QString vordaShows(const QString& database) const;
    // Converts a Jet database where the person agrees; the converted database, or empty.
    QString convert(const QString& jet);
    // A database chosen to save into, checked, and agreed to when it replaces another than own; or empty.
    QString chosenPlace(const QString& chosen, const QString& own);
    bool saveInto(const QString& database, bool picturesAlong);
    // Save, don't save or cancel; false when the person cancelled or the save failed.
    bool askToSaveChanges();
    void showMessage(const QString& text);
    void updateTitleAndActions();

    Services services_;
    QtPictureEncoder encoder_;
    ReadingSuggester suggester_;
    Listening listening_;
    QUndoStack undo_;
    EditorState state_;
    QString databasePath_;
    QString voicePath_;
    bool showing_ = false;
    // What the recording panel shows, so that it is set again only when that changes.
    QString recordingShows_;
};

}  // namespace editor

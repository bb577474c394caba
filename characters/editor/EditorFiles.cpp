// Opening, converting, saving, going back to a backup and listening: the lesson editor's files. Where files go,
// what they are named and how they are written are the book's rules; the window asks the person and shows results.
#include "Backups.h"
#include "BookSave.h"
#include "BookVoicer.h"
#include "Dialogs.h"
#include "EditorMessages.h"
#include "EditorWindow.h"
#include "FolderLock.h"
#include "JetConversion.h"
#include "Shell.h"
#include "Speaking.h"
#include "TextPreview.h"
#include "Form1TextView.h"
#include "VoiceNeeds.h"

#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <QTemporaryDir>

namespace editor {

namespace {

// Paths are shown to the person with the platform's own separators.
QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

// Built afresh on each call from the shell and the mayWrite setting.
SavePlaces EditorWindow::places() const { return SavePlaces(services_.shell, services_.mayWrite); }

VoiceBook EditorWindow::voiceBook() const {
    // The callable keeps a pointer to the services' voicer and turns its result into the problem
    // and grown fields that saveBook and scratchPair take.
    return [voicer = &services_.voicer](LessonBook& book, const QString& current, const QString& grown) {
        const BookVoicer::Result result = voicer->voice(book, current, grown);
        return Voiced{result.problem, result.grown};
    };
}

QString EditorWindow::vordaShows(const QString& database) const {
    const SavePlaces where = places();
    return say::shownByVorda(where.shownByVorda(database), shown(where.userDatabase()));
}

void EditorWindow::openVordaDatabase() {
    const QString path = services_.shell.dataPath(DatabaseFiles::vordaPath);
    // An empty data path or a missing file ends with a message, and nothing is opened.
    if (path.isEmpty() || !services_.shell.fileExists(path)) {
        showMessage(say::noDatabase());
        return;
    }
    openDatabase(path);
}

QString EditorWindow::chosenPlace(const QString& chosen, const QString& own) {
    const SavePlaces::Chosen place = places().check(chosen);
    // A refused place is told and gives an empty result, as does declining to replace a file.
    if (!place.refusal.isEmpty()) {
        showMessage(place.refusal);
        return {};
    }
    // Replacing an existing database asks first, naming its backup folder, unless it is the file
    // being saved from. With own empty, as in a conversion, any existing file asks.
    if (place.replaces && !sameFile(place.database, own) &&
        !services_.dialogs.ask(say::replaceDatabase(shown(place.database), shown(DatabaseFiles(place.database).backupFolder())),
                               say::title))
        return {};
    return place.database;
}

QString EditorWindow::convert(const QString& jet) {
    const SavePlaces::ConversionTarget target = places().conversionTarget(jet);
    using Kind = SavePlaces::ConversionTarget::Kind;
    // The question names where the converted database will go: beside the old file, into the user
    // folder, or a place the person chooses.
    const QString where = target.kind == Kind::InPlace ? say::convertBeside()
                          : target.kind == Kind::Into  ? say::convertIntoUserFolder(shown(QFileInfo(target.database).absolutePath()))
                                                       : say::convertElsewhere(shown(QFileInfo(jet).absolutePath()));
    if (!services_.dialogs.ask(say::offerConversion(QFileInfo(jet).fileName(), where), say::title)) return {};
    QString database = target.database;
    // Only the Ask kind opens a save dialog, starting from the suggested database, and checks the
    // chosen place as any save does.
    if (target.kind == Kind::Ask) {
        const QString chosen = services_.dialogs.databaseToSave(target.database);
        if (chosen.isEmpty()) return {};
        database = chosenPlace(chosen, QString());
        if (database.isEmpty()) return {};
    }
    const ConversionResult result =
        target.kind == Kind::InPlace ? convertToSqlite(jet, jet) : convertInto(jet, database, services_.shell);
    if (!result.converted) {
        showMessage(say::cannotConvert(result.message));
        return {};
    }
    showMessage(target.kind == Kind::InPlace ? say::converted(result.originalPath)
                                             : say::convertedInto(shown(database), shown(jet), vordaShows(database)));
    // An empty return on any cancel or failure makes openDatabase stop.
    return database;
}

bool EditorWindow::openDatabase(const QString& chosen) {
    QString path = chosen;
    if (isJetFile(path)) {
        path = convert(path);
        if (path.isEmpty()) return false;
    }
    // Loaded into a fresh book, so a file that fails to load leaves the open state as it was.
    LessonBook book;
    const QString problem = book.load(path);
    if (!problem.isEmpty()) {
        showMessage(say::cannotOpen(QFileInfo(path).fileName(), problem));
        return false;
    }
    databasePath_ = QFileInfo(path).absoluteFilePath();
    // The voice file found for the new database is opened in the player before the state changes.
    voicePath_ = presentVoice(DatabaseFiles(databasePath_), services_.shell);
    vorda::openvoice(services_.player, voicePath_);
    // The undo history of the previous database is dropped. The first lesson opens, or none when
    // the book is empty.
    undo_.clear();
    EditorState opened;
    opened.book = book;
    opened.current = book.count() > 0 ? 0 : -1;
    opened.draft = opened.current >= 0 ? book.lesson(0) : Lesson();
    // state_ is set before fillSuggester, which reads the book from it.
    state_ = opened;
    fillSuggester();
    display(opened, true);
    return true;
}

bool EditorWindow::save() {
    if (databasePath_.isEmpty()) return false;
    const SavePlaces::SaveTarget target = places().saveTarget(databasePath_);
    // When the opened database has a writable place, it is saved there, without carrying pictures.
    if (!target.database.isEmpty()) return saveInto(target.database, false);
    // No target and no unwritable folder to name means there is nowhere to save at all.
    if (target.unwritableFolder.isEmpty()) {
        showMessage(say::cannotSave(say::noSaveFolder()));
        return false;
    }
    // Never elsewhere without a word: the person chooses where.
    if (!services_.dialogs.ask(say::folderNotWritable(shown(target.unwritableFolder)), say::title)) return false;
    return saveAs();
}

bool EditorWindow::saveAs() {
    if (databasePath_.isEmpty()) return false;
    const SavePlaces where = places();
    const QString own = where.saveTarget(databasePath_).database;
    // The dialog starts from where a plain save would go, or from the user's database when there
    // is no such place.
    const QString chosen = services_.dialogs.databaseToSave(own.isEmpty() ? where.userDatabase() : own);
    if (chosen.isEmpty()) return false;
    const QString database = chosenPlace(chosen, own);
    if (database.isEmpty()) return false;
    // Pictures are carried along only when saving into another file than a plain save would use.
    return saveInto(database, !sameFile(database, own));
}

bool EditorWindow::saveInto(const QString& database, bool picturesAlong) {
    const QStringList problems = draftProblems();
    if (!problems.isEmpty()) {
        showMessage(say::problemsBeforeSave(state_.draft.name, problems));
        return false;
    }
    // moved compares with the file opened, not with the save target, so the first save away from
    // it is also told in a message box.
    const bool moved = !sameFile(database, databasePath_);
    BookToSave order{state_.book, database, voicePath_,
                     picturesAlong ? std::optional<DatabaseFiles>(DatabaseFiles(databasePath_)) : std::nullopt};
    const SavedBook saved = saveBook(std::move(order), voiceBook(), encoder_, services_.shell);
    if (!saved.problem.isEmpty()) {
        // A problem while voicing the book gets its own wording.
        showMessage(saved.voicing ? say::cannotVoice(saved.problem) : saved.problem);
        return false;
    }
    const DatabaseFiles files(database);
    // After a save, the open database and voice paths are those of the file just written.
    databasePath_ = files.database();
    voicePath_ = files.voice();
    EditorState after = state_;
    after.book = saved.book;
    after.draft = after.current >= 0 ? saved.book.lesson(after.current) : Lesson();
    // Marked clean before display, whose refresh updates the title and actions.
    undo_.setClean();
    display(after, true);
    const QString told = say::saved(shown(databasePath_), vordaShows(databasePath_));
    statusBar()->showMessage(told, 10000);
    // The first save into another file than the one opened is told in a message of its own.
    if (moved) services_.shell.message(told, say::title);
    return true;
}

void EditorWindow::restoreBackup() {
    if (databasePath_.isEmpty()) return;
    const QString target = places().saveTarget(databasePath_).database;
    // Backups are looked for where a save would go, or beside the opened database when it has no
    // such place.
    const DatabaseFiles files(target.isEmpty() ? databasePath_ : target);
    if (backups::list(files).isEmpty()) {
        services_.shell.message(say::noBackups(shown(files.backupFolder())), say::title);
        return;
    }
    // Unsaved changes are settled before a backup replaces the file; cancelling stops here.
    if (!askToSaveChanges()) return;
    // Listed again, since a save may have run in between.
    const QVector<Backup> kept = backups::list(files);
    QStringList items;
    for (const Backup& backup : kept) items << say::backupItem(backup.saved);
    const int chosen = services_.dialogs.chooseBackup(items, say::chooseBackup(shown(files.backupFolder())));
    // A cancelled or out-of-range choice does nothing.
    if (chosen < 0 || chosen >= kept.size()) return;
    if (!services_.dialogs.ask(say::confirmRestore(items.at(chosen)), say::title)) return;
    // The lock is passed to the restore and lives until this method returns.
    const FolderLock lock(files);
    const SaveResult result = editor::restoreBackup(files, kept.at(chosen), lock);
    if (!result.saved) {
        showMessage(result.message);
        return;
    }
    // The restored file is reopened; a failure has already been told by openDatabase.
    if (!openDatabase(files.database())) return;
    const QString told = say::restored(items.at(chosen), vordaShows(files.database()));
    statusBar()->showMessage(told, 10000);
    services_.shell.message(told, say::title);
}

void EditorWindow::listen() {
    if (state_.current < 0) {
        showMessage(say::noLessonToListen());
        return;
    }
    // An empty character means the whole lesson.
    listenToCharacter(QString());
}

void EditorWindow::listenToCharacter(const QString& character) {
    // A second request while speech is still going is ignored.
    if (state_.current < 0 || listening_.speaking()) return;
    const QStringList problems = draftProblems();
    if (!problems.isEmpty()) {
        showMessage(say::problemsBeforeSave(state_.draft.name, problems));
        return;
    }
    QString database = databasePath_;
    QString voice = voicePath_;
    // Unsaved changes are heard from the pair a save would write now, made in a scratch folder.
    QTemporaryDir scratch;
    // Saved lessons with nothing left to voice play from the real files; otherwise a scratch pair
    // is written.
    if (!undo_.isClean() || !voiceNeeds(state_.book, state_.current).isEmpty()) {
        const ScratchPair pair = scratchPair(state_.book, voicePath_, scratch.path(), voiceBook());
        if (!pair.problem.isEmpty()) {
            showMessage(pair.voicing ? say::cannotVoice(pair.problem) : say::cannotListen(pair.problem));
            return;
        }
        database = pair.database;
        voice = pair.voice;
    }
    vorda::LessonTextBox& text = *preview->textBox();
    const QStringList notices = character.isEmpty()
                                    ? listening_.lesson(database, voice, state_.draft.name, text)
                                    : listening_.character(database, voice, state_.draft.name, character, text);
    // Each notice from the listening is shown as a message of its own.
    for (const QString& notice : notices) showMessage(say::cannotListen(notice));
}

bool EditorWindow::askToSaveChanges() {
    if (undo_.isClean()) return true;
    switch (services_.dialogs.askToSave(say::askSaveChanges(), say::title)) {
    // Saving answers with the save's own result, so a failed save keeps the caller from going on.
    case Dialogs::SaveAnswer::Save: return save();
    case Dialogs::SaveAnswer::Discard: return true;
    case Dialogs::SaveAnswer::Cancel: break;
    }
    return false;
}

}  // namespace editor

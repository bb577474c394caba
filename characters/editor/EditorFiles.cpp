// Opening, converting, saving and listening: the lesson editor's files.
#include "BookVoicer.h"
#include "BookWriter.h"
#include "Dialogs.h"
#include "EditorMessages.h"
#include "EditorWindow.h"
#include "JetConversion.h"
#include "PairSaver.h"
#include "Shell.h"
#include "Speaking.h"
#include "TextPreview.h"
#include "Form1TextView.h"
#include "VoiceNeeds.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QStatusBar>
#include <QTemporaryDir>

namespace editor {

namespace {

const QString databaseName = QStringLiteral("zimbrel.dat");
const QString voiceName = QStringLiteral("voice/voice.voc");

// The new pictures of a book's lessons, encoded as PNG.
QVector<PictureFile> newPictures(const LessonBook& book, QString& unreadable) {
    QVector<PictureFile> pictures;
    for (const Lesson& lesson : book.lessons()) {
        if (lesson.picturePath.isEmpty()) continue;
        QImageReader reader(lesson.picturePath);
        reader.setDecideFormatFromContent(true);
        const QImage image = reader.read();
        QByteArray png;
        QBuffer out(&png);
        out.open(QIODevice::WriteOnly);
        if (image.isNull() || !image.save(&out, "PNG")) {
            unreadable = lesson.picturePath;
            return {};
        }
        pictures.append({lesson.num.trimmed(), png});
    }
    return pictures;
}

// An installed suite reaches vorda's data through the link "data" beside the program: that folder belongs to the
// package, even for root, who could write there.
bool mayWrite(const QString& folder) { return !QFileInfo(folder).isSymLink() && folderIsWritable(folder); }

}  // namespace

void EditorWindow::openVordaDatabase() {
    const QString path = services_.shell.dataPath(QStringLiteral("\\") + databaseName);
    if (path.isEmpty() || !services_.shell.fileExists(path)) {
        showMessage(say::noDatabase());
        return;
    }
    openDatabase(path);
}

bool EditorWindow::openDatabase(const QString& chosen) {
    QString path = chosen;
    if (isJetFile(path)) {
        if (!services_.dialogs.ask(say::offerConversion(QFileInfo(path).fileName()), say::title)) return false;
        // In place when the folder may be written (the original is kept beside the new file), else into the folder
        // where saves go.
        const QString folder = QFileInfo(path).absolutePath();
        const QString target =
            mayWrite(folder) ? path
                             : saveFolder(services_.shell.programFolder(), services_.shell.userDataFolder(), mayWrite) +
                                   QLatin1Char('/') + databaseName;
        QDir().mkpath(QFileInfo(target).absolutePath());
        const ConversionResult result = convertToSqlite(path, target);
        if (!result.converted) {
            showMessage(say::cannotConvert(result.message));
            return false;
        }
        showMessage(say::converted(result.originalPath));
        path = target;
    }
    LessonBook book;
    const QString problem = book.load(path);
    if (!problem.isEmpty()) {
        showMessage(say::cannotOpen(QFileInfo(path).fileName(), problem));
        return false;
    }
    databasePath_ = QFileInfo(path).absoluteFilePath();
    const QString beside = QFileInfo(databasePath_).absolutePath() + QLatin1Char('/') + voiceName;
    voicePath_ = QFileInfo::exists(beside) ? beside : services_.shell.dataPath(QStringLiteral("\\voice\\voice.voc"));
    vorda::openvoice(services_.player, voicePath_);
    undo_.clear();
    EditorState opened;
    opened.book = book;
    opened.current = book.count() > 0 ? 0 : -1;
    opened.draft = opened.current >= 0 ? book.lesson(0) : Lesson();
    state_ = opened;
    fillSuggester();
    display(opened, true);
    return true;
}

bool EditorWindow::save() {
    if (databasePath_.isEmpty()) return false;
    const QString folder = saveFolder(services_.shell.programFolder(), services_.shell.userDataFolder(), mayWrite);
    // A database opened from elsewhere is saved where it lies when that may be written.
    const QString own = QFileInfo(databasePath_).absolutePath();
    const bool vordas = databasePath_ == QFileInfo(services_.shell.dataPath(QStringLiteral("\\") + databaseName)).absoluteFilePath();
    return saveInto(vordas || !mayWrite(own) ? folder : own);
}

bool EditorWindow::saveAs() {
    if (databasePath_.isEmpty()) return false;
    const QString path = services_.dialogs.databaseToSave(QFileInfo(databasePath_).absolutePath());
    if (path.isEmpty()) return false;
    return saveInto(QFileInfo(path).absolutePath());
}

bool EditorWindow::saveInto(const QString& folder) {
    const QStringList problems = draftProblems();
    if (!problems.isEmpty()) {
        showMessage(say::problemsBeforeSave(state_.draft.name, problems));
        return false;
    }
    if (folder.isEmpty()) {
        showMessage(say::cannotSave(QStringLiteral("没有可以保存的文件夹。")));
        return false;
    }
    LessonBook book = state_.book;
    QString unreadable;
    const QVector<PictureFile> pictures = newPictures(book, unreadable);
    if (!unreadable.isEmpty()) {
        showMessage(say::unreadablePicture(unreadable));
        return false;
    }
    // The grown voice file is written where the save renames it into place, so the long file is not copied again.
    QDir(folder).mkpath(QStringLiteral("voice"));
    const QString grown = QDir(folder).filePath(voiceName + QStringLiteral(".new"));
    const BookVoicer::Result voiced = services_.voicer.voice(book, voicePath_, grown);
    if (!voiced.problem.isEmpty()) {
        showMessage(say::cannotVoice(voiced.problem));
        return false;
    }
    const SaveResult result = PairSaver().save(book, {folder, voiced.grown ? grown : QString(), voicePath_, pictures});
    if (!result.saved) {
        showMessage(result.message);
        return false;
    }
    // The chosen pictures are now the lessons' own.
    for (int i = 0; i < book.count(); ++i) {
        if (book.lesson(i).picturePath.isEmpty()) continue;
        Lesson lesson = book.lesson(i);
        lesson.picturePath.clear();
        book.update(i, lesson);
    }
    databasePath_ = QDir(folder).filePath(databaseName);
    voicePath_ = QDir(folder).filePath(voiceName);
    EditorState saved = state_;
    saved.book = book;
    saved.draft = saved.current >= 0 ? book.lesson(saved.current) : Lesson();
    undo_.setClean();
    display(saved, true);
    statusBar()->showMessage(say::saved(folder), 10000);
    return true;
}

void EditorWindow::listen() {
    if (state_.current < 0) {
        showMessage(say::noLessonToListen());
        return;
    }
    listenToCharacter(QString());
}

void EditorWindow::listenToCharacter(const QString& character) {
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
    if (!undo_.isClean() || !voiceNeeds(state_.book, state_.current).isEmpty()) {
        LessonBook book = state_.book;
        const QString grown = scratch.filePath(QStringLiteral("voice.voc"));
        const BookVoicer::Result voiced = services_.voicer.voice(book, voicePath_, grown);
        if (!voiced.problem.isEmpty()) {
            showMessage(say::cannotVoice(voiced.problem));
            return;
        }
        database = scratch.filePath(databaseName);
        const QString problem = writeBook(book, database);
        if (!problem.isEmpty()) {
            showMessage(say::cannotListen(problem));
            return;
        }
        if (voiced.grown) voice = grown;
    }
    vorda::LessonTextBox& text = *preview->textBox();
    const QStringList notices = character.isEmpty()
                                    ? listening_.lesson(database, voice, state_.draft.name, text)
                                    : listening_.character(database, voice, state_.draft.name, character, text);
    for (const QString& notice : notices) showMessage(say::cannotListen(notice));
}

bool EditorWindow::askToSaveChanges() {
    if (undo_.isClean()) return true;
    if (!services_.dialogs.ask(say::askSaveChanges(), say::title)) return true;
    return save();
}

}  // namespace editor

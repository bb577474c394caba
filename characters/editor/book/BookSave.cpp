/*
 * Saves a lesson book with its pictures and voice file, or builds the same pair in a scratch
 * folder. saveBook first reads and encodes the pictures. It then takes the folder lock, lets the
 * VoiceBook callback write the grown voice file beside the current one, and passes database, voice
 * and pictures to PairSaver. scratchPair runs the same voicing and writes the database straight
 * away with writeBook, without a lock or pictures.
 */
#include "BookSave.h"

#include "BookWriter.h"
#include "FolderLock.h"
#include "LessonText.h"
#include "PairSaver.h"
#include "PictureEncoder.h"
#include "SaveMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace editor {

namespace {

struct Pictures {
    QVector<PictureFile> files;
    QString problem;
};

// The pictures chosen for the lessons, encoded, and, when they go along, the pictures the other lessons show now.
// One picture a number: the first lesson's.
Pictures picturesToSave(const BookToSave& order, const PictureEncoder& encoder, const ui::Shell& shell) {
    // numbers holds the picture numbers already taken, so a number shared by several lessons is
    // encoded once, from the first lesson that chose a picture.
    Pictures out;
    QSet<QString> numbers;
    for (const Lesson& lesson : order.book.lessons()) {
        if (lesson.picturePath.isEmpty() || numbers.contains(pictureNumber(lesson))) continue;
        const QByteArray png = encoder.png(lesson.picturePath);
        // One unreadable picture stops the whole save, with a message naming that picture.
        if (png.isEmpty()) return {{}, savemessage::unreadablePicture(lesson.picturePath)};
        out.files.append({pictureNumber(lesson), png});
        numbers.insert(pictureNumber(lesson));
    }
    if (!order.picturesFrom) return out;
    const DatabaseFiles target(order.database);
    for (const Lesson& lesson : order.book.lessons()) {
        const QString num = pictureNumber(lesson);
        // Lessons whose number is already covered, or which lessonNumber cannot parse, are
        // skipped.
        if (numbers.contains(num) || !lessonNumber(num)) continue;
        const QString present = presentPicture(*order.picturesFrom, num, shell);
        // A missing present picture, or one that already is the target file, needs no copy.
        if (!QFileInfo(present).isFile() || sameFile(present, target.picture(num))) continue;
        QFile file(present);
        if (!file.open(QIODevice::ReadOnly)) return {{}, savemessage::cannotRead(QDir::toNativeSeparators(present))};
        out.files.append({num, file.readAll()});
        numbers.insert(num);
    }
    return out;
}

}  // namespace

SavedBook saveBook(BookToSave order, const VoiceBook& voice, const PictureEncoder& encoder, const ui::Shell& shell,
                   StepHook hook) {
    const Pictures pictures = picturesToSave(order, encoder, shell);
    if (!pictures.problem.isEmpty()) return {pictures.problem, false, {}};
    const DatabaseFiles files(order.database);
    // Held from the voicing on: the grown voice file is written beside the one it replaces, where another save
    // would write its own.
    const FolderLock lock(files);
    if (!lock.held()) return {lock.refusal(), false, {}};
    LessonBook book = std::move(order.book);
    QDir().mkpath(QFileInfo(files.voice()).absolutePath());
    const QString grown = files.voice() + QStringLiteral(".new");
    const Voiced voiced = voice(book, order.currentVoice, grown);
    // Only a voicing failure sets the voicing flag; the other failures return false.
    if (!voiced.problem.isEmpty()) return {voiced.problem, true, {}};
    // When the voicing wrote no grown file, PairSaver gets an empty voice path.
    const SaveResult result = PairSaver(std::move(hook))
                                  .save(book, {order.database, voiced.grown ? grown : QString(), order.currentVoice, pictures.files},
                                        lock);
    if (!result.saved) return {result.message, false, {}};
    // Once saved, the chosen pictures lie with the database, so each lesson's picturePath is
    // cleared in the returned book.
    for (int i = 0; i < book.count(); ++i) {
        if (book.lesson(i).picturePath.isEmpty()) continue;
        Lesson lesson = book.lesson(i);
        lesson.picturePath.clear();
        book.update(i, lesson);
    }
    return {QString(), false, book};
}

ScratchPair scratchPair(LessonBook book, const QString& currentVoice, const QString& folder, const VoiceBook& voice) {
    const QString grown = folder + QStringLiteral("/voice.voc");
    const Voiced voiced = voice(book, currentVoice, grown);
    if (!voiced.problem.isEmpty()) return {QString(), QString(), voiced.problem, true};
    const QString database = folder + QLatin1Char('/') + DatabaseFiles::vordaName;
    if (const QString problem = writeBook(book, database); !problem.isEmpty()) return {QString(), QString(), problem, false};
    // Without a grown file, the pair uses the current voice file, which the book's spans still
    // address.
    return {database, voiced.grown ? grown : currentVoice, QString(), false};
}

}  // namespace editor

#include "PairSaver.h"

#include "BookWriter.h"
#include "EditRules.h"
#include "FolderLock.h"
#include "LessonLoader.h"
#include "LessonText.h"
#include "SaveMessages.h"
#include "VoiceNeeds.h"


namespace editor {

namespace {

// The voice file to put in place: the grown one, or the one the spans were read from when it is not already the
// database's own.
QString voiceSource(const SaveRequest& request, const DatabaseFiles& files) {
    if (!request.newVoicePath.isEmpty()) return request.newVoicePath;
    if (!request.currentVoicePath.isEmpty() && !sameFile(request.currentVoicePath, files.voice()))
        return request.currentVoicePath;
    return {};
}

}  // namespace

SaveResult PairSaver::save(const LessonBook& book, const SaveRequest& request) {
    const FolderLock lock{DatabaseFiles(request.database)};
    return save(book, request, lock);
}

SaveResult PairSaver::save(const LessonBook& book, const SaveRequest& request, const FolderLock& lock) {
    // Every lesson saved is one vorda can load whole: its characters and its reading have clips.
    if (const QVector<int> unvoiced = unvoicedLessons(book); !unvoiced.isEmpty())
        return SaveResult{false, savemessage::notVoiced(book.lesson(unvoiced.front()).name)};
    // A picture goes into tu/ under its number and nowhere else.
    for (const PictureFile& p : request.pictures)
        if (!lessonNumber(vorda::trimSpaces(p.num))) return SaveResult{false, rule::nonNumericPicture(p.num)};
    const DatabaseFiles files(request.database);
    QVector<FileChange> changes;
    if (const QString voice = voiceSource(request, files); !voice.isEmpty())
        changes << FileChange::copy(FileChange::Kind::Voice, files.voice(), voice);
    changes << FileChange::written(FileChange::Kind::Database, files.database(),
                                   [&book](const QString& path) { return writeBook(book, path); });
    for (const PictureFile& p : request.pictures)
        changes << FileChange::bytes(FileChange::Kind::Picture, files.picture(p.num), p.bytes);
    return SafeReplace(files, hook_, links_).run(changes, lock);
}

}  // namespace editor

#include "PairSaver.h"

#include "BookWriter.h"
#include "EditRules.h"
#include "LessonText.h"
#include "SaveMessages.h"
#include "SyncedFiles.h"
#include "VoiceNeeds.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <unistd.h>

namespace editor {

namespace {

// A save that cannot go on: the message for the user, or none when the machine "went down" (a test's crash).
struct Stopped {
    QString message;
};

QString messageFor(int error, const QString& file) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return savemessage::diskFull();
    case EACCES:
    case EPERM:
    case EROFS: return savemessage::notWritable(QDir::toNativeSeparators(QFileInfo(file).absolutePath()));
    default: return savemessage::cannotWrite(QDir::toNativeSeparators(file));
    }
}

void check(int error, const QString& file) {
    if (error) throw Stopped{messageFor(error, file)};
}

bool samePlace(const QString& a, const QString& b) {
    const QFileInfo fa(a), fb(b);
    return fa.exists() && fb.exists() ? fa.canonicalFilePath() == fb.canonicalFilePath()
                                      : fa.absoluteFilePath() == fb.absoluteFilePath();
}

class Save {
public:
    Save(const LessonBook& book, const SaveRequest& request, const PairSaver::StepHook& hook)
        : book_(book), request_(request), hook_(hook), folder_(request.folder), voiceFolder_(folder_ + "/voice"),
          pictureFolder_(folder_ + "/tu"), voice_(voiceFolder_ + "/voice.voc"), database_(folder_ + "/zimbrel.dat") {}

    void run() {
        step(SaveStep::WriteVoice, [&] { writeVoice(); });
        step(SaveStep::WriteDatabase, [&] { writeDatabase(); });
        step(SaveStep::WritePictures, [&] { writePictures(); });
        step(SaveStep::ReplaceVoice, [&] { replaceVoice(); });
        step(SaveStep::ReplaceDatabase, [&] { replaceDatabase(); });
        step(SaveStep::SyncFolders, [&] { syncFolders(); });
    }

    // After a failure: the new files made by this save go, the pair in place stays.
    void removeNewFiles() {
        for (const QString& f : made_) ::unlink(QFile::encodeName(f).constData());
    }

private:
    template <typename Action>
    void step(SaveStep s, Action action) {
        const StepVerdict verdict = hook_ ? hook_(s) : StepVerdict::Go;
        switch (verdict) {
        case StepVerdict::Go: action(); return;
        case StepVerdict::Crash: throw Stopped{};
        case StepVerdict::DiskFull: check(ENOSPC, folder_ + "/zimbrel.dat"); return;
        case StepVerdict::NotWritable: check(EACCES, folder_ + "/zimbrel.dat"); return;
        }
    }

    void makeFolder(const QString& folder) {
        if (!QDir().mkpath(folder)) check(QFileInfo(folder).exists() ? ENOTDIR : EACCES, folder + "/");
    }

    // The voice file to put in place: the grown one, or the one the spans were read from when it is not
    // already the folder's own.
    QString voiceSource() const {
        if (!request_.newVoicePath.isEmpty()) return request_.newVoicePath;
        if (!request_.currentVoicePath.isEmpty() && !samePlace(request_.currentVoicePath, voice_))
            return request_.currentVoicePath;
        return {};
    }

    void writeVoice() {
        source_ = voiceSource();
        if (source_.isEmpty()) return;
        makeFolder(voiceFolder_);
        const QString target = voice_ + ".new";
        if (samePlace(source_, target)) {
            check(synced::flush(target), target);
        } else {
            made_ << target;
            if (const int e = synced::copyFile(source_, target))
                throw Stopped{e == ENOENT && !QFileInfo::exists(source_) ? savemessage::cannotRead(source_)
                                                                          : messageFor(e, target)};
        }
    }

    void writeDatabase() {
        makeFolder(folder_);
        const QString target = database_ + ".new";
        made_ << target;
        if (const QString message = writeBook(book_, target); !message.isEmpty()) throw Stopped{message};
    }

    void writePictures() {
        if (request_.pictures.isEmpty()) return;
        makeFolder(pictureFolder_);
        for (const PictureFile& p : request_.pictures) {
            const QString target = pictureFolder_ + "/" + p.num.trimmed() + ".tu";
            made_ << target + ".new";
            check(synced::writeFile(target + ".new", p.bytes), target + ".new");
            check(synced::rename(target + ".new", target), target);
        }
        check(synced::flush(pictureFolder_), pictureFolder_);
    }

    void replaceVoice() {
        if (source_.isEmpty()) return;
        if (QFileInfo::exists(voice_)) check(synced::keepBackup(voice_, voice_ + ".bak"), voice_ + ".bak");
        check(synced::rename(voice_ + ".new", voice_), voice_);
        // The new voice file must be in place on the disk before a database that names its new clips is.
        check(synced::flush(voiceFolder_), voiceFolder_);
    }

    void replaceDatabase() {
        if (QFileInfo::exists(database_)) check(synced::keepBackup(database_, database_ + ".bak"), database_ + ".bak");
        check(synced::rename(database_ + ".new", database_), database_);
    }

    void syncFolders() {
        check(synced::flush(folder_), folder_);
        if (QFileInfo(voiceFolder_).isDir()) check(synced::flush(voiceFolder_), voiceFolder_);
        if (QFileInfo(pictureFolder_).isDir()) check(synced::flush(pictureFolder_), pictureFolder_);
    }

    const LessonBook& book_;
    const SaveRequest& request_;
    const PairSaver::StepHook& hook_;
    const QString folder_, voiceFolder_, pictureFolder_, voice_, database_;
    QString source_;
    QStringList made_;
};

}  // namespace

SaveResult PairSaver::save(const LessonBook& book, const SaveRequest& request) {
    // Every lesson saved is one vorda can load whole: its characters and its reading have clips.
    if (const QVector<int> unvoiced = unvoicedLessons(book); !unvoiced.isEmpty())
        return SaveResult{false, savemessage::notVoiced(book.lesson(unvoiced.front()).name)};
    // A picture goes into tu/ under its number and nowhere else.
    for (const PictureFile& p : request.pictures)
        if (!lessonNumber(p.num.trimmed())) return SaveResult{false, rule::nonNumericPicture(p.num)};
    Save save(book, request, hook_);
    try {
        save.run();
    } catch (const Stopped& stopped) {
        // A crash leaves everything as it lies; a failure takes its new files away again.
        if (!stopped.message.isEmpty()) save.removeNewFiles();
        return SaveResult{false, stopped.message};
    }
    return SaveResult{true, {}};
}

QString saveFolder(const QString& programFolder, const QString& userFolder,
                   const std::function<bool(const QString&)>& isWritable) {
    if (!userFolder.isEmpty() && QFileInfo::exists(userFolder + "/zimbrel.dat")) return userFolder;
    if (!programFolder.isEmpty() && isWritable(programFolder)) return programFolder;
    return userFolder;
}

bool folderIsWritable(const QString& folder) {
    QFileInfo info(folder);
    // A folder still to be made counts as its nearest existing parent.
    while (!info.exists()) {
        const QString parent = info.absolutePath();
        if (parent == info.absoluteFilePath()) return false;
        info = QFileInfo(parent);
    }
    return info.isDir() && ::access(QFile::encodeName(info.absoluteFilePath()).constData(), W_OK) == 0;
}

}  // namespace editor

/*
 * Puts a save's new files in place in a fixed order and undoes a failed one. Run::go writes every
 * new file as target + ".new", keeps a backup, then renames pictures, voice and database into
 * place and flushes the folders; each step first asks the test hook. A failing step throws
 * Stopped, which SafeReplace::run catches and answers with Run::undo, except for a simulated
 * crash. FileChange's factories only decide how each .new file is made.
 */
#include "SafeReplace.h"

#include "Backups.h"
#include "FolderLock.h"
#include "SaveMessages.h"
#include "SyncedFiles.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace editor {

namespace {

// Every new file is made at its target plus this suffix; write, replace, putBack and copy all rely
// on it.
const QString fresh = QStringLiteral(".new");

// A save that cannot go on: the message for the person, or none when the machine "went down" (a test's crash).
struct Stopped {
    // Empty only for StepVerdict::Crash, which run() takes as the sign to skip undo.
    QString message;
};

// Zero means success; any other errno unwinds out of go() into run()'s catch.
void check(int error, const QString& file) {
    if (error) throw Stopped{failureMessage(error, file)};
}

void makeFolder(const QString& folder) {
    // An existing non-folder gives ENOTDIR, shown as cannotWrite naming "folder/"; otherwise
    // EACCES names the folder itself as not writable.
    if (!QDir().mkpath(folder)) check(QFileInfo(folder).exists() ? ENOTDIR : EACCES, folder + QStringLiteral("/"));
}

// Picture leaves the switch and reaches the return below, as does any value outside the three.
SaveStep writeStep(FileChange::Kind kind) {
    switch (kind) {
    case FileChange::Kind::Voice: return SaveStep::WriteVoice;
    case FileChange::Kind::Database: return SaveStep::WriteDatabase;
    case FileChange::Kind::Picture: break;
    }
    return SaveStep::WritePictures;
}

SaveStep replaceStep(FileChange::Kind kind) {
    switch (kind) {
    case FileChange::Kind::Voice: return SaveStep::ReplaceVoice;
    case FileChange::Kind::Database: return SaveStep::ReplaceDatabase;
    case FileChange::Kind::Picture: break;
    }
    return SaveStep::ReplacePictures;
}

// One run of a save, with what it has done so far, so that a failure can undo it.
class Run {
public:
    // Only references are kept, so files, hook and changes must outlive the Run; run() keeps all
    // three alive while it is in use.
    Run(const DatabaseFiles& files, const StepHook& hook, Links links, const QVector<FileChange>& changes)
        : files_(files), hook_(hook), links_(links), changes_(changes) {}

    void go() {
        // Removals have nothing to write; each file is its own step, so the hook is asked once per
        // file.
        for (const FileChange::Kind kind : {FileChange::Kind::Voice, FileChange::Kind::Database, FileChange::Kind::Picture})
            for (const FileChange& change : changes_)
                if (change.kind() == kind && !change.removes()) step(writeStep(kind), [&] { write(change); });
        // The backup is complete before the first rename, so undo can always restore from it.
        step(SaveStep::KeepBackup, [&] { keepBackup(); });
        // The database goes last, after the voice file whose new clips it names.
        for (const FileChange::Kind kind : {FileChange::Kind::Picture, FileChange::Kind::Voice, FileChange::Kind::Database})
            for (const FileChange& change : changes_)
                if (change.kind() == kind) step(replaceStep(kind), [&] { replace(change); });
        step(SaveStep::SyncFolders, [&] { syncFolders(); });
    }

    // After a failure: the files replaced are put back from the backup, the new files go. Empty when all is as
    // it was before the save, else what the person must know.
    QString undo() {
        // made_ holds only .new files still to rename that were not taken as they lie.
        for (const QString& made : made_) synced::remove(made);
        bool whole = true;
        // Newest replacement first; putBack is evaluated before && so every file is tried even
        // after one fails.
        for (auto it = replaced_.crbegin(); it != replaced_.crend(); ++it) whole = putBack(*it) && whole;
        // The backup folder is kept when anything could not be put back, since it holds the only
        // copies.
        if (!whole) return savemessage::notUndone(QDir::toNativeSeparators(backup_));
        // The backup holds what is there again.
        if (!backup_.isEmpty()) QDir(backup_).removeRecursively();
        return {};
    }

private:
    template <typename Action>
    void step(SaveStep s, Action action) {
        // With no hook every step goes; DiskFull and NotWritable throw through check without
        // running the action.
        switch (hook_ ? hook_(s) : StepVerdict::Go) {
        case StepVerdict::Go: action(); return;
        case StepVerdict::Crash: throw Stopped{};
        case StepVerdict::DiskFull: check(ENOSPC, files_.database()); return;
        case StepVerdict::NotWritable: check(EACCES, files_.database()); return;
        }
    }

    void write(const FileChange& change) {
        makeFolder(QFileInfo(change.target()).absolutePath());
        const QString path = change.target() + fresh;
        // A source already lying at the .new path is not recorded, so undo leaves it for the next
        // try.
        if (!change.takenAsItLies()) made_ << path;
        if (const QString message = change.make(path); !message.isEmpty()) throw Stopped{message};
    }

    void keepBackup() {
        const backups::Kept kept = backups::keep(files_, links_);
        // Stored before the check, so undo can still remove a partly kept backup folder.
        backup_ = kept.folder;
        check(kept.error, kept.file);
    }

    void replace(const FileChange& change) {
        const QString& target = change.target();
        const bool existed = QFileInfo::exists(target);
        if (change.removes()) {
            if (!existed) return;
            // Recorded before removing, so undo restores the file even when the removal itself
            // failed.
            replaced_ << Replaced{target, true};
            check(synced::remove(target), target);
        } else {
            replaced_ << Replaced{target, existed};
            check(synced::rename(target + fresh, target), target);
            // The .new is gone after the rename, so undo must not remove it.
            made_.removeAll(target + fresh);
        }
        // The new voice file must be in place on the disk before a database that names its new clips is.
        if (change.kind() == FileChange::Kind::Voice) check(synced::flush(QFileInfo(target).absolutePath()), target);
    }

    void syncFolders() {
        QStringList folders{QFileInfo(files_.database()).absolutePath(), files_.folder(),
                            QFileInfo(files_.voice()).absolutePath(), files_.pictureFolder()};
        // Folders that coincide are flushed once; ones that do not exist are skipped below.
        folders.removeDuplicates();
        for (const QString& folder : folders)
            if (QFileInfo(folder).isDir()) check(synced::flush(folder), folder);
    }

    struct Replaced {
        QString target;
        bool existed;
    };

    bool putBack(const Replaced& r) {
        // A file that did not exist is put back by removing the new one.
        if (!r.existed) return synced::remove(r.target) == 0;
        const QString kept = backups::inBackup(backup_, files_, r.target);
        // Restores through a .new copy and a rename, so the target is swapped in one step; no
        // backup folder means failure.
        return !backup_.isEmpty() && synced::keepCopy(kept, r.target + fresh, false) == 0 &&
               synced::rename(r.target + fresh, r.target) == 0;
    }

    const DatabaseFiles& files_;
    const StepHook& hook_;
    const Links links_;
    const QVector<FileChange>& changes_;
    QStringList made_;
    QVector<Replaced> replaced_;
    QString backup_;
};

}  // namespace

FileChange FileChange::bytes(Kind kind, const QString& target, const QByteArray& bytes) {
    return FileChange(kind, target, [bytes](const QString& path) {
        const int e = synced::writeFile(path, bytes);
        return e ? failureMessage(e, path) : QString();
    });
}

FileChange FileChange::copy(Kind kind, const QString& target, const QString& source) {
    // True when the source already is target + ".new"; then make only flushes it.
    const bool asItLies = QFileInfo(source).absoluteFilePath() == QFileInfo(target + fresh).absoluteFilePath();
    return FileChange(
        kind, target,
        [source, asItLies](const QString& path) {
            const int e = asItLies ? synced::flush(path) : synced::copyFile(source, path);
            // A missing source is reported as unreadable under its own name, not as a write
            // failure at path.
            if (e == ENOENT && !QFileInfo::exists(source)) return savemessage::cannotRead(QDir::toNativeSeparators(source));
            return e ? failureMessage(e, path) : QString();
        },
        asItLies);
}

FileChange FileChange::written(Kind kind, const QString& target, std::function<QString(const QString&)> write) {
    return FileChange(kind, target, std::move(write));
}

// An empty write function is what makes removes() true.
FileChange FileChange::removal(Kind kind, const QString& target) { return FileChange(kind, target, {}); }

SaveResult SafeReplace::run(const QVector<FileChange>& changes, const FolderLock& lock) {
    // Without the lock nothing is touched and the lock's refusal is returned.
    if (!lock.held()) return {false, lock.refusal()};
    Run run(files_, hook_, links_, changes);
    try {
        run.go();
    } catch (const Stopped& stopped) {
        // A crash leaves everything as it lies; a failure puts back what was there.
        if (stopped.message.isEmpty()) return {false, {}};
        const QString notUndone = run.undo();
        // When undo left files out of place, its message follows the failure on a new line.
        return {false, notUndone.isEmpty() ? stopped.message : stopped.message + QLatin1Char('\n') + notUndone};
    }
    // Old backups are pruned only after a complete save.
    backups::prune(files_);
    return {true, {}};
}

QString failureMessage(int error, const QString& file) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return savemessage::diskFull();
    case EACCES:
    case EPERM:
    case EROFS: return savemessage::notWritable(QDir::toNativeSeparators(QFileInfo(file).absolutePath()));
    default: return savemessage::cannotWrite(QDir::toNativeSeparators(file));
    }
}

}  // namespace editor

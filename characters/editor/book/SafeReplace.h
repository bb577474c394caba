#pragma once

#include "DatabaseFiles.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <functional>

namespace editor {

class FolderLock;

struct SaveResult {
    bool saved = false;
    // For the person, in Chinese, when not saved.
    QString message;
};

// The steps of a save, in order. Each file's writing and replacing is one step of its kind.
enum class SaveStep {
    WriteVoice,       // voice/voice.voc.new written and flushed
    WriteDatabase,    // the database's .new written and flushed
    WritePictures,    // tu/<num>.tu.new written and flushed, one step a picture
    KeepBackup,       // the files as they are kept in backup/<when they were saved>/
    ReplacePictures,  // tu/<num>.tu.new renamed over tu/<num>.tu (or a picture removed), one step a picture
    ReplaceVoice,     // voice.voc.new renamed over voice.voc
    ReplaceDatabase,  // the database's .new renamed over it
    SyncFolders,      // the folders flushed
};

// What a test makes of the step that is about to run.
enum class StepVerdict {
    Go,           // run it
    Crash,        // stop dead here, as if the machine went down (nothing is cleaned up)
    DiskFull,     // the step fails as on a full disk
    NotWritable,  // the step fails as in a read-only folder
};

using StepHook = std::function<StepVerdict(SaveStep)>;

// Whether backups may be second names of the files (hard links) or must be copies.
enum class Links { Try, Never };

// One file of a database that a save puts in place, and how its new content is made.
class FileChange {
public:
    enum class Kind { Voice, Database, Picture };

    // The new file is these bytes.
    static FileChange bytes(Kind kind, const QString& target, const QByteArray& bytes);
    // The new file is a copy of source; a source at target + ".new" is taken as it lies, and left there when the
    // save fails.
    static FileChange copy(Kind kind, const QString& target, const QString& source);
    // The new file is what write(path) writes at path; it returns a message for the person when it fails.
    static FileChange written(Kind kind, const QString& target, std::function<QString(const QString&)> write);
    // The file goes (a picture a restored backup did not have).
    static FileChange removal(Kind kind, const QString& target);

    Kind kind() const { return kind_; }
    const QString& target() const { return target_; }
    bool removes() const { return !write_; }
    bool takenAsItLies() const { return asItLies_; }
    // Makes the new file at path, flushed; empty on success, else a message for the person.
    QString make(const QString& path) const { return write_(path); }

private:
    FileChange(Kind kind, QString target, std::function<QString(const QString&)> write, bool asItLies = false)
        : kind_(kind), target_(std::move(target)), write_(std::move(write)), asItLies_(asItLies) {}

    Kind kind_;
    QString target_;
    std::function<QString(const QString&)> write_;
    bool asItLies_;
};

// Puts the new files of a save in place so that nothing is lost: every new file is written in full and flushed
// beside its target, the files as they are go into a dated backup (complete before anything is replaced), then
// the pictures, the voice file (which only grows, so the old database still fits it) and last the database are
// renamed into place. When any step fails, every file replaced is put back from the backup and the new files go:
// the previous database, voice and pictures stay as they were. Only after a complete save are backups beyond the
// last five removed. The caller holds the database's FolderLock throughout.
class SafeReplace {
public:
    explicit SafeReplace(const DatabaseFiles& files, StepHook hook = {}, Links links = Links::Try)
        : files_(files), hook_(std::move(hook)), links_(links) {}

    SaveResult run(const QVector<FileChange>& changes, const FolderLock& lock);

private:
    DatabaseFiles files_;
    StepHook hook_;
    Links links_;
};

// The message for a failed file operation (an errno) on file.
QString failureMessage(int error, const QString& file);

}  // namespace editor

#pragma once

#include "LessonBook.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <functional>

namespace editor {

// A lesson picture to save with the pair, already encoded (PNG).
struct PictureFile {
    // Its picture number: the file is tu/<num>.tu.
    QString num;
    QByteArray bytes;
};

// What to save: the lessons, the voice file their spans address, and pictures.
struct SaveRequest {
    // The folder of the pair: zimbrel.dat, voice/voice.voc, tu/.
    QString folder;
    // The grown voice file (clips appended after the current end), or empty when no clip was added. Best
    // written straight to <folder>/voice/voice.voc.new: it is then renamed into place without a copy (and left
    // there when the save fails, for the next try).
    QString newVoicePath;
    // The voice file the editor opened and the spans address (it may lie in another folder, vorda's own): when
    // no new one is given and it is not the folder's own, it is copied in, so the pair saved there agrees.
    QString currentVoicePath;
    QVector<PictureFile> pictures;
};

struct SaveResult {
    bool saved = false;
    // For the user, in Chinese, when not saved.
    QString message;
};

// The steps of a save, in order.
enum class SaveStep {
    WriteVoice,       // voice/voice.voc.new written and flushed
    WriteDatabase,    // zimbrel.dat.new written and flushed
    WritePictures,    // tu/<num>.tu.new written, flushed and renamed over tu/<num>.tu
    ReplaceVoice,     // voice.voc kept as voice.voc.bak, voice.voc.new renamed over voice.voc
    ReplaceDatabase,  // zimbrel.dat kept as zimbrel.dat.bak, zimbrel.dat.new renamed over zimbrel.dat
    SyncFolders,      // the folders flushed
};

// What a test makes of the step that is about to run.
enum class StepVerdict {
    Go,           // run it
    Crash,        // stop dead here, as if the machine went down (nothing is cleaned up)
    DiskFull,     // the step fails as on a full disk
    NotWritable,  // the step fails as in a read-only folder
};

// Saves a lesson database and its voice file together so that a crash at any point leaves a usable pair: the
// new voice file (which only grows, so the old database still fits it) replaces the old one before the new
// database does, each file is written in full and flushed before a rename puts it in place, and the previous
// versions are kept as .bak. A failure removes the new files and leaves the previous pair as it was. A book
// with a lesson that still needs voicing (see VoiceNeeds.h) is not saved.
class PairSaver {
public:
    using StepHook = std::function<StepVerdict(SaveStep)>;

    PairSaver() = default;
    // For tests: asked before each step.
    explicit PairSaver(StepHook hook) : hook_(std::move(hook)) {}

    SaveResult save(const LessonBook& book, const SaveRequest& request);

private:
    StepHook hook_;
};

// The folder to save the pair into: the user's own data folder when it already holds a lesson database
// (vorda reads that one first); else vorda's own folder when it can be written (a build tree); else the
// user's data folder. Empty when there is none.
QString saveFolder(const QString& programFolder, const QString& userFolder,
                   const std::function<bool(const QString&)>& isWritable);

// The real test of a folder: it exists (or can be made) and a file can be created in it.
bool folderIsWritable(const QString& folder);

}  // namespace editor

#pragma once

#include "LessonBook.h"
#include "SafeReplace.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace editor {

class FolderLock;

// A lesson picture to save with the pair, already encoded.
struct PictureFile {
    // Its picture number: the file is tu/<num>.tu.
    QString num;
    QByteArray bytes;
};

// What to save: the lessons, the voice file their spans address, and pictures.
struct SaveRequest {
    // The lesson database to write; its voice file and pictures lie where DatabaseFiles says.
    QString database;
    // The grown voice file (clips appended after the current end), or empty when no clip was added. Best
    // written straight to the database's voice file + ".new": it is then renamed into place without a copy (and
    // left there when the save fails, for the next try).
    QString newVoicePath;
    // The voice file the editor opened and the spans address (it may lie in another folder, vorda's own): when
    // no new one is given and it is not the database's own, it is copied in, so the pair saved there agrees.
    QString currentVoicePath;
    QVector<PictureFile> pictures;
};

// Saves a lesson database with its voice file and pictures, all or nothing, through SafeReplace: a crash at any
// point leaves a usable pair, a failure leaves the previous files as they were, and the files replaced are kept
// in a dated backup. A book with a lesson that still needs voicing (see VoiceNeeds.h) is not saved.
class PairSaver {
public:
    PairSaver() = default;
    // For tests: asked before each step; links allowed or not for the backups.
    explicit PairSaver(StepHook hook, Links links = Links::Try) : hook_(std::move(hook)), links_(links) {}

    // Takes the database's lock for the save; refused when another save holds it.
    SaveResult save(const LessonBook& book, const SaveRequest& request);
    // For a caller that holds the lock already (it wrote the grown voice file under it).
    SaveResult save(const LessonBook& book, const SaveRequest& request, const FolderLock& lock);

private:
    StepHook hook_;
    Links links_ = Links::Try;
};

}  // namespace editor

#pragma once

#include "DatabaseFiles.h"
#include "LessonBook.h"
#include "SafeReplace.h"

#include <QString>
#include <functional>
#include <optional>

namespace ui {
class Shell;
}

namespace editor {

class PictureEncoder;

// What voicing a book did: the lessons got the clips they still needed and, when grown is set, the grown voice
// file was written. problem is for the person, in Chinese, when it could not be done.
struct Voiced {
    QString problem;
    bool grown = false;
};
// Voices a book: its current voice file, and where to write the grown one.
using VoiceBook = std::function<Voiced(LessonBook& book, const QString& currentVoice, const QString& grownVoice)>;

struct BookToSave {
    LessonBook book;
    // The lesson database to write.
    QString database;
    // The voice file the book's spans address now.
    QString currentVoice;
    // The files of the database the book was opened from, when its pictures go along (a save under another
    // name or in another folder); vorda's lessons saved into the user's folder need none, since vorda takes every
    // picture missing there from its own folder.
    std::optional<DatabaseFiles> picturesFrom;
};

struct SavedBook {
    // Empty when saved, else for the person, in Chinese.
    QString problem;
    // Set when the problem came from voicing the lessons.
    bool voicing = false;
    // The book as saved: voiced, with the pictures chosen for its lessons now their own.
    LessonBook book;
};

// Saves a book with its voice file and pictures: the new pictures read and encoded, the database's lock taken,
// the lessons voiced (the grown voice file written under the lock, beside the voice file it replaces), and all of
// it put in place by PairSaver.
SavedBook saveBook(BookToSave order, const VoiceBook& voice, const PictureEncoder& encoder, const ui::Shell& shell,
                   StepHook hook = {});

// The pair a save would write now, made in a scratch folder, to hear unsaved lessons as vorda will read them.
struct ScratchPair {
    QString database;
    QString voice;
    QString problem;
    bool voicing = false;
};
ScratchPair scratchPair(LessonBook book, const QString& currentVoice, const QString& folder, const VoiceBook& voice);

}  // namespace editor

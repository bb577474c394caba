#pragma once

#include "ReadingState.h"

#include <QString>
#include <cstdint>

namespace audio {
class MciControl;
}
namespace ui {
class Shell;
}

namespace vorda {

// The lesson text as the highlighter sees it, in character positions (UTF-16 units of its text).
class MarkableText {
public:
    virtual ~MarkableText() = default;
    virtual QString text() const = 0;
    // Selects length units from start (0-based).
    virtual void select(int start, int length) = 0;
    virtual void takeFocus() = 0;
};

// The clip player with what playing a clip needs around it: pumping window events and waiting.
struct Voice {
    audio::MciControl& mmc;
    ui::Shell& shell;
};

// Opens the voice recording on the player; it stays open until the program ends.
void openvoice(audio::MciControl& mmc, const QString& path);

// Plays the span [from, to] and returns after nine tenths of duration (of at most the longest span the player
// plays), with window events pumped before and after the wait. The next clip cuts this one when it starts.
void playclip(Voice& voice, std::int32_t from, std::int32_t to, std::int32_t duration);

// Highlights the first occurrence of word at or after the 1-based character position start and records
// where it was found in state.markpos; nothing changes when it is not found.
void markword(ReadingState& state, std::int16_t start, MarkableText& txt, const QString& word);

// Speaks a pick of the lesson text character by character: from readlist in row and whole-lesson modes,
// moving the highlight along; from wordlist in character mode. Honours stopspeak before every character
// and silently passes over everything while canread is off. Window events are pumped between clips, so
// other handlers (and even lesson changes) may run inside; the lists are read afresh at every step.
void speakword(ReadingState& state, Voice& voice, MarkableText& txt, const ClipList& wordlist, const QString& ss);

}  // namespace vorda

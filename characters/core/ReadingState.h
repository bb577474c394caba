#pragma once

#include "WordClip.h"

#include <cstdint>

namespace vorda {

// The reading modes of the toolbar.
inline constexpr std::int16_t readAll = 0;
inline constexpr std::int16_t readLine = 1;
inline constexpr std::int16_t readOneWord = 2;

// The window state that speaking and picking share: the reading mode, the read-aloud switch, the two flags
// that guard a running speech, the position of the last highlighted character and the current reading list.
struct ReadingState {
    // 0 = whole lesson, 1 = one row, 2 = one character.
    std::int16_t readword = readOneWord;
    bool canread = true;
    // Set while a speech is in progress.
    bool speaking = false;
    // Asks the running speech to end before its next character.
    bool stopspeak = false;
    // 1-based character position of the last highlighted character in the lesson text.
    std::int16_t markpos = 0;
    // What a row or whole-lesson reading plays.
    ClipList readlist;
};

}  // namespace vorda

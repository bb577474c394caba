#pragma once

#include "SongTable.h"

#include <vector>

namespace songs {

// Where every note of a song falls in its movie. The movie opens with the title for a moment before the first note
// and holds the last picture a moment after the last one.
struct TimedNote {
    int startMs = 0;
    int endMs = 0;
    int midi = 0;
    int line = 0;      // index of the sung line
    int syllable = -1; // index of the character sung in that line, -1 for a rest
};

inline constexpr int kLeadInMs = 2000;
inline constexpr int kTailMs = 2500;

struct SongTiming {
    std::vector<TimedNote> notes;
    int lengthMs = 0;  // the whole movie, lead-in and tail included
};

SongTiming timeSong(const Song& song);

// What the words on screen show at a moment of the movie: the line being sung (or, before the first note, the one
// about to be) and how many of its characters have been reached.
struct LyricPlace {
    int line = 0;
    int syllablesReached = 0;
};

LyricPlace lyricPlaceAt(const SongTiming& timing, int ms);

}  // namespace songs

/*
 * Turns a song's beats into milliseconds after the lead-in and finds the lyric position at any
 * moment of its movie.
 */
#include "SongTiming.h"

#include <cmath>

namespace songs {

SongTiming timeSong(const Song& song) {
    SongTiming timing;
    const double msPerBeat = 60000.0 / song.beatsPerMinute;
    double beat = 0;
    for (int line = 0; line < static_cast<int>(song.lines.size()); ++line) {
        int syllable = 0;
        for (const Note& note : song.lines[line].notes) {
            TimedNote timed;
            // Times are rounded from the running beat total instead of being added up note by
            // note, so rounding never drifts; for example, at 120 bpm a note 1.5 beats in starts
            // at 2750 ms.
            timed.startMs = kLeadInMs + static_cast<int>(std::lround(beat * msPerBeat));
            beat += note.beats;
            timed.endMs = kLeadInMs + static_cast<int>(std::lround(beat * msPerBeat));
            timed.midi = note.midi;
            timed.line = line;
            // Only sung notes take syllable indices, which line up with the characters counted by
            // syllablesOf.
            timed.syllable = note.midi > 0 ? syllable++ : -1;
            timing.notes.push_back(timed);
        }
    }
    timing.lengthMs = (timing.notes.empty() ? kLeadInMs : timing.notes.back().endMs) + kTailMs;
    return timing;
}

LyricPlace lyricPlaceAt(const SongTiming& timing, int ms) {
    LyricPlace place;
    for (const TimedNote& note : timing.notes) {
        // Notes are in time order, so the scan stops at the first note that has not started yet.
        if (note.startMs > ms) break;
        // Entering a new line resets the reached count; a rest leaves the count as it was.
        if (note.line != place.line) place = {note.line, 0};
        if (note.syllable >= 0) place.syllablesReached = note.syllable + 1;
    }
    return place;
}

}  // namespace songs

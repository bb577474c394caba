#pragma once

#include <QString>
#include <vector>

namespace songs {

// One note of a sung line: its pitch as a MIDI note number (0 for a rest), its length in beats and the character
// sung on it (empty for a rest).
struct Note {
    int midi = 0;
    double beats = 0;
    QString syllable;
};

struct SongLine {
    QString words;
    std::vector<Note> notes;
};

// A song we ship whole, with where its words and its melody come from.
struct Song {
    QString name;
    int beatsPerMinute = 0;
    QString wordsSource;
    QString melodySource;
    std::vector<SongLine> lines;
};

// A song name of the menu whose song we may not ship, and why.
struct OwnFileSong {
    QString name;
    QString reason;
};

struct SongTable {
    std::vector<Song> songs;
    std::vector<OwnFileSong> ownFileSongs;
};

// Reads the tab-separated song table. Returns false with a message naming the line when a line is malformed, a
// pitch is unknown, or a line's notes do not give one note to every character of its words.
bool readSongTable(const QString& path, SongTable& table, QString& error);

// The MIDI note number of a pitch written as a letter, an optional "#" and an octave ("C5", "F#4"); -1 when the
// text is no pitch.
int midiOfPitch(const QString& pitch);

}  // namespace songs

/*
 * Parses the song table, read through content::readTableLines, into shipped songs with their lines
 * and into names of songs not shipped. A song row opens a song, and the line rows after it belong
 * to that song, so row order matters; own rows stand on their own. Each line's note field is
 * checked against its words: every note that is not a rest takes the next letter or digit of the
 * words, and the two counts must match exactly. The first problem stops reading and reports the
 * path and row number.
 */
#include "SongTable.h"

#include "TextTable.h"

namespace songs {

namespace {

// Each character of a line's words is sung on its own note; punctuation is not sung.
QStringList syllablesOf(const QString& words) {
    QStringList syllables;
    for (const QChar c : words)
        if (c.isLetterOrNumber()) syllables << QString(c);
    return syllables;
}

bool readNotes(const QString& field, const QString& words, std::vector<Note>& notes, QString& problem) {
    const QStringList syllables = syllablesOf(words);
    int sung = 0;
    for (const QString& written : field.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = written.split(QLatin1Char('/'));
        bool beatsOk = false;
        const double beats = parts.size() == 2 ? parts[1].toDouble(&beatsOk) : 0;
        if (!beatsOk || beats <= 0) {
            problem = QStringLiteral("note \"%1\" is not pitch/beats").arg(written);
            return false;
        }
        Note note;
        note.beats = beats;
        if (parts[0] != QLatin1String("R")) {
            note.midi = midiOfPitch(parts[0]);
            if (note.midi < 0) {
                problem = QStringLiteral("unknown pitch \"%1\"").arg(parts[0]);
                return false;
            }
            // Notes beyond the last character are still counted, so the check after the loop can
            // report the mismatch.
            if (sung < syllables.size()) note.syllable = syllables[sung];
            ++sung;
        }
        notes.push_back(note);
    }
    if (sung != syllables.size()) {
        problem = QStringLiteral("%1 sung notes for %2 characters").arg(sung).arg(syllables.size());
        return false;
    }
    return true;
}

}  // namespace

// For example, "F#4": F is semitone 5, the sharp makes 6, and octave 4 gives 12·5 + 6 = 66; "C4"
// gives 60. Flats and two-digit octaves are not accepted.
int midiOfPitch(const QString& pitch) {
    static const QString letters = QStringLiteral("CDEFGAB");
    static const int semitones[] = {0, 2, 4, 5, 7, 9, 11};
    if (pitch.size() < 2 || pitch.size() > 3) return -1;
    const int letter = letters.indexOf(pitch[0]);
    if (letter < 0) return -1;
    int semitone = semitones[letter];
    QString octaveText = pitch.mid(1);
    if (octaveText.startsWith(QLatin1Char('#'))) {
        ++semitone;
        octaveText = octaveText.mid(1);
    }
    bool ok = false;
    const int octave = octaveText.toInt(&ok);
    // The octave must be exactly one digit, so "C-1" is refused even though "-1" parses as a
    // number.
    if (!ok || octaveText.size() != 1) return -1;
    return 12 * (octave + 1) + semitone;
}

bool readSongTable(const QString& path, SongTable& table, QString& error) {
    std::vector<content::TableLine> lines;
    if (!content::readTableLines(path, lines, error)) return false;
    for (const content::TableLine& row : lines) {
        const int lineNumber = row.number;
        const QStringList& fields = row.fields;
        const auto fail = [&](const QString& problem) {
            error = QStringLiteral("%1:%2: %3").arg(path).arg(lineNumber).arg(problem);
            return false;
        };
        const QString& kind = fields[0];
        // Row kinds are matched by name and exact field count: a song row has 5 fields, a line row
        // 3, and an own row 3 with a non-empty name.
        if (kind == QLatin1String("song") && fields.size() == 5) {
            Song song;
            song.name = fields[1];
            // toInt gives 0 for text that is not a number, and the check below refuses 0.
            song.beatsPerMinute = fields[2].toInt();
            song.wordsSource = fields[3];
            song.melodySource = fields[4];
            if (song.name.isEmpty() || song.beatsPerMinute <= 0) return fail(QStringLiteral("expected a name and beats a minute"));
            table.songs.push_back(song);
        } else if (kind == QLatin1String("line") && fields.size() == 3) {
            if (table.songs.empty()) return fail(QStringLiteral("a line before any song"));
            SongLine line;
            line.words = fields[1];
            QString problem;
            if (!readNotes(fields[2], line.words, line.notes, problem)) return fail(problem);
            table.songs.back().lines.push_back(line);
        } else if (kind == QLatin1String("own") && fields.size() == 3 && !fields[1].isEmpty()) {
            table.ownFileSongs.push_back({fields[1], fields[2]});
        } else {
            return fail(QStringLiteral("expected a song, line or own line with its fields separated by tabs"));
        }
    }
    // This check runs after all rows are read, because only then is every song's list of lines
    // complete.
    for (const Song& song : table.songs)
        if (song.lines.empty()) {
            error = QStringLiteral("%1: song %2 has no lines").arg(path, song.name);
            return false;
        }
    return true;
}

}  // namespace songs

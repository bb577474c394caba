/*
 * Checks the song table in the file named by SONG_TABLE, along with the parsing and timing code
 * behind it. The table must name each menu song once, with exactly two songs shipped in full, and
 * each line's syllables must spell its words. Malformed text must be refused with an error naming
 * the line at fault, and pitch names must map to MIDI numbers. timeSong must lay notes end to end
 * from the lead-in, with lyricPlaceAt finding each note's line. Own-file sentences must avoid a
 * list of path-like strings.
 */
#include "OwnFileSong.h"
#include "PinyinItems.h"
#include "SongTable.h"
#include "SongTiming.h"
#include "TableFileForTest.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// A failed read is a non-fatal failure, and the table is returned as readSongTable left it.
songs::SongTable shippedTable() {
    songs::SongTable table;
    QString error;
    EXPECT_TRUE(songs::readSongTable(qEnvironmentVariable("SONG_TABLE"), table, error)) << error.toStdString();
    return table;
}

}  // namespace

TEST(SongTable, NamesEverySongOfTheMenuOnceAndShipsTheFreeOnesWhole) {
    const songs::SongTable table = shippedTable();
    // A multiset, so a name listed twice makes the comparison with the menu fail instead of being
    // merged away.
    std::multiset<QString> listed;
    std::set<QString> shipped;
    for (const songs::Song& song : table.songs) {
        listed.insert(song.name);
        shipped.insert(song.name);
        EXPECT_FALSE(song.wordsSource.isEmpty());
        EXPECT_FALSE(song.melodySource.isEmpty());
    }
    for (const songs::OwnFileSong& song : table.ownFileSongs) {
        listed.insert(song.name);
        EXPECT_FALSE(song.reason.isEmpty());
    }
    std::multiset<QString> wanted;
    for (const pinyin::SongItem& item : pinyin::songItems())
        if (item.name != QStringLiteral("中国地图拼图")) wanted.insert(item.name);
    EXPECT_EQ(listed, wanted);
    // 16 names in all, counting songs and own-file songs together.
    EXPECT_EQ(listed.size(), 16u);
    // Only these two come with words and melody sources. Every other menu name must appear as an
    // own-file song with a reason.
    EXPECT_EQ(shipped, (std::set<QString>{QStringLiteral("小星星"), QStringLiteral("一二三四五")}));
}

TEST(SongTable, EveryCharacterOfTheWordsHasItsNote) {
    for (const songs::Song& song : shippedTable().songs)
        for (const songs::SongLine& line : song.lines) {
            QString sung;
            // Joining every note's syllable must give the line's words exactly, one note per
            // character and in order.
            for (const songs::Note& note : line.notes) sung += note.syllable;
            EXPECT_EQ(sung, line.words) << song.name.toStdString();
        }
}

// Each case must fail with an error ending in the given text. ":N:" names the line at fault, while
// the no-lines case names the song instead.
TEST(SongTable, MalformedTablesAreRefusedWithTheLineAtFault) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"song\t歌\t100\tw\tm\nline\t一二\tC5/1\n", ":2: 1 sung notes for 2 characters"},
        {"song\t歌\t100\tw\tm\nline\t一\tH5/1\n", ":2: unknown pitch \"H5\""},
        {"song\t歌\t100\tw\tm\nline\t一\tC5\n", ":2: note \"C5\" is not pitch/beats"},
        {"line\t一\tC5/1\n", ":1: a line before any song"},
        {"# fine\nown\t歌\n", ":2: expected a song, line or own line with its fields separated by tabs"},
        {"song\t歌\t0\tw\tm\n", ":1: expected a name and beats a minute"},
        {"song\t歌\t90\tw\tm\n", ": song 歌 has no lines"},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        // Each case goes through a real file, since readSongTable takes a path.
        const QString path = content::writeTableFile(dir, QStringLiteral("table.txt"), c.text);
        songs::SongTable table;
        QString error;
        EXPECT_FALSE(songs::readSongTable(path, table, error)) << c.text;
        EXPECT_TRUE(error.endsWith(QString::fromUtf8(c.message))) << error.toStdString();
    }
}

TEST(SongTable, PitchesAreReadAsMidiNotes) {
    const struct {
        const char* pitch;
        int midi;
    } cases[] = {{"C4", 60}, {"A4", 69}, {"F#4", 66}, {"C5", 72}, {"B3", 59}, {"H4", -1}, {"C", -1}, {"C44", -1}};
    // C4 is 60 and each octave adds 12, so C5 is 72 and B3 is 59. A sharp adds one. An unknown
    // letter, a missing octave or a two-digit octave gives -1.
    for (const auto& c : cases) EXPECT_EQ(songs::midiOfPitch(QString::fromLatin1(c.pitch)), c.midi) << c.pitch;
}

// Notes must follow one another without gaps from kLeadInMs. The song must end kTailMs after the
// last note, which lies on the last line.
TEST(SongTiming, TheLineShownIsTheLineOfTheNoteHeard) {
    for (const songs::Song& song : shippedTable().songs) {
        const songs::SongTiming timing = songs::timeSong(song);
        // Time 0, before any note, is the first line with no syllable reached yet.
        const songs::LyricPlace before = songs::lyricPlaceAt(timing, 0);
        EXPECT_EQ(before.line, 0);
        EXPECT_EQ(before.syllablesReached, 0);
        int previousEnd = songs::kLeadInMs;
        for (const songs::TimedNote& note : timing.notes) {
            EXPECT_EQ(note.startMs, previousEnd);
            previousEnd = note.endMs;
            const songs::LyricPlace place = songs::lyricPlaceAt(timing, (note.startMs + note.endMs) / 2);
            EXPECT_EQ(place.line, note.line);
            // Reaching a note's middle counts that note, so syllables reached is one more than its
            // index.
            EXPECT_EQ(place.syllablesReached, note.syllable + 1);
        }
        EXPECT_EQ(timing.lengthMs, previousEnd + songs::kTailMs);
        EXPECT_EQ(timing.notes.back().line, static_cast<int>(song.lines.size()) - 1);
    }
}

TEST(OwnFileSong, SpeaksToTheChildWithoutFoldersOrSettings) {
    // Sentences are joined with nothing between them, so a forbidden string split across two
    // sentences is still found.
    const QString said = songs::ownFileSentences().join(QString());
    EXPECT_TRUE(said.contains(QStringLiteral("这首歌还不在这里"))) << said.toStdString();
    for (const char16_t* forParents : {u"/", u"~", u"XDG", u".mv", u"文件夹", u"文件"})
        EXPECT_FALSE(said.contains(QString::fromUtf16(forParents))) << said.toStdString();
}

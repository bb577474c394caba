/*
 * Checks the rendered song movies against the song table. The table comes from the file named by
 * SONG_TABLE, and each movie is the song's name plus .mv inside SONG_FOLDER. ffprobe gives each
 * movie's length, and ffmpeg decodes its sound to mono 16-bit samples at kRate or extracts one
 * picture as raw RGB. Sound is judged by RMS level over millisecond windows and by a Goertzel
 * strength at a note's pitch against neighbouring semitones. Pictures are compared, inside the
 * band of the current line, with frames drawn anew by drawSongFrame.
 */
#include "OwnFileSong.h"
#include "SongFrames.h"
#include "SongSynth.h"
#include "SongTable.h"
#include "SongTiming.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Sample rate every decoded sound is resampled to. All millisecond-to-sample conversions below use
// it, so 1 ms is 22.05 samples.
constexpr int kRate = 22050;
// Pictures are read at this size without scaling. A movie of any other size gives raw data of the
// wrong length, and frameOf returns a null image.
const QSize kFrameSize(640, 360);

// A failed read is recorded as a non-fatal test failure. The table is still returned as
// readSongTable left it.
songs::SongTable shippedTable() {
    songs::SongTable table;
    QString error;
    EXPECT_TRUE(songs::readSongTable(qEnvironmentVariable("SONG_TABLE"), table, error)) << error.toStdString();
    return table;
}

QString movieOf(const QString& name) {
    return QDir(qEnvironmentVariable("SONG_FOLDER")).filePath(name + QStringLiteral(".mv"));
}

// Waits at most 120000 ms. A timeout or a nonzero exit adds a non-fatal failure carrying the
// tool's standard error and returns empty output, so callers go on with empty sound, length 0 or a
// null picture.
QByteArray run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

int lengthMs(const QString& movie) {
    const QByteArray seconds = run(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"),
                                                                QStringLiteral("-show_entries"), QStringLiteral("format=duration"),
                                                                QStringLiteral("-of"), QStringLiteral("csv=p=0"), movie});
    // ffprobe prints the duration as bare seconds, so 12.3456 becomes 12346 ms. Empty output
    // converts to 0.
    return static_cast<int>(std::lround(seconds.trimmed().toDouble() * 1000));
}

// The movie's sound as heard: mono samples in [-1, 1] at kRate.
std::vector<float> soundOf(const QString& movie) {
    const QByteArray raw = run(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"),
                                                          movie, QStringLiteral("-vn"), QStringLiteral("-ac"), QStringLiteral("1"),
                                                          QStringLiteral("-ar"), QString::number(kRate), QStringLiteral("-f"),
                                                          QStringLiteral("s16le"), QStringLiteral("-")});
    // Two bytes make one sample, and an odd trailing byte is dropped. Dividing by 32768 maps
    // -32768..32767 onto [-1, 1).
    std::vector<float> samples(static_cast<std::size_t>(raw.size()) / 2);
    const auto* words = reinterpret_cast<const qint16*>(raw.constData());
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = words[i] / 32768.0f;
    return samples;
}

// The picture the movie shows at ms.
QImage frameOf(const QString& movie, int ms) {
    // The time is given in seconds with three decimals, so 1234 ms becomes 1.234.
    const QByteArray raw = run(QStringLiteral("ffmpeg"),
                               {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), movie, QStringLiteral("-ss"),
                                QString::number(ms / 1000.0, 'f', 3), QStringLiteral("-frames:v"), QStringLiteral("1"),
                                QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"),
                                QStringLiteral("rgb24"), QStringLiteral("-")});
    // Anything but exactly one full 640 x 360 RGB picture gives a null image, including the empty
    // output of a failed run.
    if (raw.size() != kFrameSize.width() * kFrameSize.height() * 3) return {};
    // copy() detaches the image from raw's buffer, which the wrapping QImage only borrows and
    // which is freed on return.
    return QImage(reinterpret_cast<const uchar*>(raw.constData()), kFrameSize.width(), kFrameSize.height(),
                  kFrameSize.width() * 3, QImage::Format_RGB888)
        .copy();
}

// The window end is clamped to the sound, and an empty or reversed window gives 0. For example,
// 0..500 ms covers samples 0..11024.
double rms(const std::vector<float>& samples, int fromMs, int toMs) {
    const std::size_t from = static_cast<std::size_t>(fromMs) * kRate / 1000;
    const std::size_t to = std::min(samples.size(), static_cast<std::size_t>(toMs) * kRate / 1000);
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += samples[i] * samples[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

// The strength of one frequency in 100 ms of sound around ms (Goertzel).
double strengthAt(const std::vector<float>& samples, int ms, double frequency) {
    // 2205 samples, which is 100 ms at kRate, centred on ms.
    const std::size_t length = kRate / 10;
    const std::size_t from = static_cast<std::size_t>(ms) * kRate / 1000 - length / 2;
    // Goertzel coefficient 2cos(2πf/rate). After the loop, s1 and s2 give the squared magnitude of
    // that single frequency.
    const double coefficient = 2 * std::cos(2 * M_PI * frequency / kRate);
    double s1 = 0, s2 = 0;
    for (std::size_t i = 0; i < length && from + i < samples.size(); ++i) {
        // A Hann window tapers the block so that less of a note's energy leaks into the
        // neighbouring semitones.
        const double window = 0.5 - 0.5 * std::cos(2 * M_PI * i / length);
        const double s0 = samples[from + i] * window + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // max keeps a slightly negative value, caused by rounding, out of the square root.
    return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - coefficient * s1 * s2));
}

// How far two pictures are apart inside a rectangle: the mean difference of their colour channels.
double difference(const QImage& a, const QImage& b, QRect inside) {
    double sum = 0;
    // QRect's bottom() and right() are inclusive, which matches width() and height() in the
    // divisor.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    // The result lies in 0..255 and is 0 for identical pictures.
    return sum / (3.0 * inside.width() * inside.height());
}

}  // namespace

// Each table song's movie must match its computed length within 150 ms and last over 20 s. Each
// own-file song's movie must last 6 to 20 s, be near silent for its first 500 ms, and be audible
// from 800 ms until 3 s before its end.
TEST(SongMovies, EverySongIsWholeAndEveryOwnFileMovieSpeaks) {
    const songs::SongTable table = shippedTable();
    for (const songs::Song& song : table.songs) {
        const songs::SongTiming timing = songs::timeSong(song);
        EXPECT_NEAR(lengthMs(movieOf(song.name)), timing.lengthMs, 150) << song.name.toStdString();
        EXPECT_GT(timing.lengthMs, 20000) << song.name.toStdString();
    }
    for (const songs::OwnFileSong& song : table.ownFileSongs) {
        const QString movie = movieOf(song.name);
        const int length = lengthMs(movie);
        EXPECT_GE(length, 6000) << song.name.toStdString();
        EXPECT_LE(length, 20000) << song.name.toStdString();
        const std::vector<float> sound = soundOf(movie);
        // Levels are RMS in full-scale units: below 0.003 counts as near silence, and above 0.03
        // as audible sound.
        EXPECT_LT(rms(sound, 0, 500), 0.003) << song.name.toStdString();
        EXPECT_GT(rms(sound, 800, length - 3000), 0.03) << song.name.toStdString();
    }
}

TEST(SongMovies, EveryNoteSoundsAtItsPitchAndTimeWithSilenceBeforeTheFirst) {
    for (const songs::Song& song : shippedTable().songs) {
        const songs::SongTiming timing = songs::timeSong(song);
        const std::vector<float> sound = soundOf(movieOf(song.name));
        // The lead-in is checked up to 100 ms before the first note, so an onset that falls
        // slightly early does not count against silence.
        EXPECT_LT(rms(sound, 0, songs::kLeadInMs - 100), 0.002) << song.name.toStdString();
        for (const songs::TimedNote& note : timing.notes) {
            if (note.midi == 0) continue;
            // A note from 2000 to 2500 ms is measured at 2250 ms, over 2200..2300 ms. Its own
            // frequency must be over three times as strong as one or two semitones above and
            // below.
            const int middle = (note.startMs + note.endMs) / 2;
            const double wanted = strengthAt(sound, middle, songs::frequencyOf(note.midi));
            for (const int step : {-2, -1, 1, 2})
                EXPECT_GT(wanted, 3 * strengthAt(sound, middle, songs::frequencyOf(note.midi + step)))
                    << song.name.toStdString() << " line " << note.line << " note " << note.syllable;
            // A new note starts with a rise: just before it the sound is quieter than just after.
            EXPECT_LT(rms(sound, note.startMs - 40, note.startMs - 5), rms(sound, note.startMs + 5, note.startMs + 40))
                << song.name.toStdString() << " line " << note.line << " note " << note.syllable;
        }
    }
}

// For notes whose syllable index is 2, the movie's picture at the note's middle must match the
// frame drawn for that moment inside the current-line band. It must also differ clearly from a
// frame drawn for a line with other words.
TEST(SongMovies, TheWordsShownAreTheLineBeingPlayed) {
    for (const songs::Song& song : shippedTable().songs) {
        const songs::SongTiming timing = songs::timeSong(song);
        const QRect band = songs::currentLineBand(kFrameSize).toRect();
        for (const songs::TimedNote& note : timing.notes) {
            if (note.syllable != 2) continue;
            const int ms = (note.startMs + note.endMs) / 2;
            const QImage shown = frameOf(movieOf(song.name), ms);
            ASSERT_FALSE(shown.isNull());
            // The movie runs at 10 pictures a second; the picture shown at ms was drawn for the start of its tenth.
            const QImage drawn = songs::drawSongFrame(song, timing, ms / 100 * 100, kFrameSize);
            // The same moment of a line with other words: the picture must tell them apart.
            int otherMs = -1;
            // Takes the first such note, in play order, from a line with different words. If every
            // line has the same words, the assertion below fails.
            for (const songs::TimedNote& other : timing.notes)
                if (otherMs < 0 && other.syllable == 2 && song.lines[other.line].words != song.lines[note.line].words)
                    otherMs = (other.startMs + other.endMs) / 2;
            ASSERT_GE(otherMs, 0);
            // Also drawn at the start of its tenth of a second, so 3456 ms becomes 3400.
            const QImage otherDrawn = songs::drawSongFrame(song, timing, otherMs / 100 * 100, kFrameSize);
            // The shown picture must stay within a mean difference of 6 from its own drawing. It
            // must also be more than twice that plus 3 away from the other line's drawing: with
            // same = 2, the other must exceed 7.
            const double same = difference(shown, drawn, band);
            EXPECT_LT(same, 6.0) << song.name.toStdString() << " line " << note.line;
            EXPECT_GT(difference(shown, otherDrawn, band), 2 * same + 3.0) << song.name.toStdString() << " line " << note.line;
        }
    }
}

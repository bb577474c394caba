// Builds the movies of Pimbra's songs from the song table: each song we ship is played whole on a synthesized
// instrument with its words shown line by line as they are played; every other song name gets a movie that tells
// the child, kindly and aloud, that the song is not here, and shows where a parent puts their own file.
//   make_songs <song table> <output folder> <scratch folder>

#include "EspeakSpeaker.h"
#include "MovieEncoder.h"
#include "OwnFileSong.h"
#include "Recording.h"
#include "SongFrames.h"
#include "SongSynth.h"
#include "SongTable.h"
#include "WaveWriter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

namespace {

constexpr int kFramesPerSecond = 10;
constexpr int kSampleRate = 22050;
const QSize kFrameSize(640, 360);

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

bool writeSound(const std::vector<float>& samples, int sampleRate, int lengthMs, int atMs, const QString& path) {
    speech::Recording recording(sampleRate, lengthMs);
    recording.put(recording.sampleAt(atMs), samples);
    const std::string problem = speech::writeWave(recording, path.toStdString());
    if (!problem.empty()) err() << QString::fromStdString(problem) << "\n";
    return problem.empty();
}

// A movie of lengthMs, rounded up to whole frames, with the sound from its first frame on.
encoder::MovieJob movieJob(const std::function<QImage(int)>& frameAt, int lengthMs, const QString& wav,
                           const QString& output) {
    return {kFrameSize, kFramesPerSecond, (lengthMs * kFramesPerSecond + 999) / 1000, frameAt, wav, 0, output};
}

// Writes the movie beside its place and renames it at the end, so a broken run never leaves half a movie.
bool finish(bool encoded, const QString& partial, const QString& target) {
    if (!encoded) {
        err() << "could not make " << target << "\n";
        QFile::remove(partial);
        return false;
    }
    QFile::remove(target);
    return QFile::rename(partial, target);
}

bool makeSong(const songs::Song& song, const QDir& scratch, const QString& target) {
    const songs::SongTiming timing = songs::timeSong(song);
    const QString wav = scratch.filePath(song.name + QStringLiteral(".wav"));
    if (!writeSound(songs::playMelody(timing, kSampleRate), kSampleRate, timing.lengthMs, 0, wav)) return false;
    const auto frameAt = [&](int index) {
        return songs::drawSongFrame(song, timing, index * 1000 / kFramesPerSecond, kFrameSize);
    };
    const QString partial = target + QStringLiteral(".part");
    return finish(encoder::encodeMovie(movieJob(frameAt, timing.lengthMs, wav, partial)), partial, target);
}

bool makeOwnFileSong(const QString& name, speech::EspeakSpeaker& speaker, const QDir& scratch, const QString& target) {
    constexpr int kBeforeMs = 800;
    constexpr int kAfterMs = 3000;
    const QStringList sentences = songs::ownFileSentences();
    const std::vector<float> said = speaker.say(sentences.join(QString()).toStdString(), speech::Voice::female, 140);
    const int saidMs = static_cast<int>(said.size() * 1000 / static_cast<std::size_t>(speaker.sampleRate()));
    const int lengthMs = kBeforeMs + saidMs + kAfterMs;
    const QString wav = scratch.filePath(name + QStringLiteral(".wav"));
    if (!writeSound(said, speaker.sampleRate(), lengthMs, kBeforeMs, wav)) return false;
    const QImage frame = songs::drawOwnFileFrame(name, sentences, kFrameSize);
    const QString partial = target + QStringLiteral(".part");
    return finish(encoder::encodeMovie(movieJob([&](int) { return frame; }, lengthMs, wav, partial)), partial, target);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        err() << "usage: make_songs <song table> <output folder> <scratch folder>\n";
        return 2;
    }
    songs::SongTable table;
    QString error;
    if (!songs::readSongTable(args[1], table, error)) {
        err() << error << "\n";
        return 1;
    }
    QDir output(args[2]);
    output.mkpath(QStringLiteral("song"));
    QDir scratch(args[3]);
    scratch.mkpath(QStringLiteral("."));
    const auto target = [&](const QString& name) {
        return output.filePath(QStringLiteral("song/") + name + QStringLiteral(".mv"));
    };

    for (const songs::Song& song : table.songs)
        if (!makeSong(song, scratch, target(song.name))) return 1;
    speech::EspeakSpeaker speaker;
    for (const songs::OwnFileSong& song : table.ownFileSongs)
        if (!makeOwnFileSong(song.name, speaker, scratch, target(song.name))) return 1;
    return 0;
}

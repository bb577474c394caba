// Builds Pimbra's default movies: for every line of the movie list, frames drawn here and the item's sound
// (espeak-ng for pinyin, a little tune for songs) are encoded by ffmpeg into a looping WebM file.
//   make_movies <movie list> <output folder> <scratch folder>

#include "Jingle.h"
#include "MovieFrames.h"
#include "MovieList.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTextStream>

namespace {

constexpr int kFramesPerSecond = 8;
constexpr int kSeconds = 3;
const QSize kFrameSize(640, 360);

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

// The movie's sound as a WAV file in the scratch folder; empty when the movie is silent.
QString makeSound(const movies::MovieEntry& entry, const QDir& scratch, int number) {
    const QString wav = scratch.filePath(QStringLiteral("sound-%1.wav").arg(number));
    if (entry.kind == movies::MovieKind::Song || entry.kind == movies::MovieKind::Game) {
        QFile file(wav);
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write(movies::jingleWav(entry.name, kSeconds));
        return wav;
    }
    if (entry.spoken.isEmpty()) return {};
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), QStringLiteral("cmn-latn-pinyin"),
                                               QStringLiteral("-s"), QStringLiteral("120"), QStringLiteral("-w"), wav,
                                               entry.spoken});
    if (!espeak.waitForFinished(30000) || espeak.exitCode() != 0) {
        err() << "espeak-ng could not say " << entry.spoken << "; the movie stays silent\n";
        return {};
    }
    return wav;
}

bool encode(const movies::MovieEntry& entry, const QString& sound, const QString& output) {
    QStringList args{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                     QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("rawvideo"),
                     QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"), QStringLiteral("-s"),
                     QStringLiteral("%1x%2").arg(kFrameSize.width()).arg(kFrameSize.height()),
                     QStringLiteral("-r"), QString::number(kFramesPerSecond), QStringLiteral("-i"),
                     QStringLiteral("-")};
    if (!sound.isEmpty()) args << QStringLiteral("-i") << sound;
    args << QStringLiteral("-map") << QStringLiteral("0:v");
    if (!sound.isEmpty())
        args << QStringLiteral("-map") << QStringLiteral("1:a") << QStringLiteral("-af")
             << QStringLiteral("adelay=300:all=1,apad") << QStringLiteral("-c:a") << QStringLiteral("libvorbis")
             << QStringLiteral("-q:a") << QStringLiteral("2") << QStringLiteral("-ac") << QStringLiteral("1");
    args << QStringLiteral("-c:v") << QStringLiteral("libvpx") << QStringLiteral("-b:v") << QStringLiteral("350k")
         << QStringLiteral("-crf") << QStringLiteral("12") << QStringLiteral("-deadline") << QStringLiteral("good")
         << QStringLiteral("-cpu-used") << QStringLiteral("4") << QStringLiteral("-threads") << QStringLiteral("1")
         << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p") << QStringLiteral("-t") << QString::number(kSeconds)
         << QStringLiteral("-map_metadata") << QStringLiteral("-1") << QStringLiteral("-fflags")
         << QStringLiteral("+bitexact") << QStringLiteral("-flags:v") << QStringLiteral("+bitexact")
         << QStringLiteral("-flags:a") << QStringLiteral("+bitexact") << QStringLiteral("-f") << QStringLiteral("webm")
         << output;

    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffmpeg.start(QStringLiteral("ffmpeg"), args);
    if (!ffmpeg.waitForStarted(30000)) {
        err() << "ffmpeg could not be started\n";
        return false;
    }
    const int frames = kFramesPerSecond * kSeconds;
    for (int i = 0; i < frames; ++i) {
        const QImage frame = movies::drawMovieFrame(entry, i, frames, kFrameSize);
        for (int y = 0; y < frame.height(); ++y) {
            ffmpeg.write(reinterpret_cast<const char*>(frame.constScanLine(y)), frame.width() * 3);
            while (ffmpeg.bytesToWrite() > (1 << 20)) ffmpeg.waitForBytesWritten(30000);
        }
    }
    ffmpeg.closeWriteChannel();
    ffmpeg.waitForFinished(120000);
    return ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        err() << "usage: make_movies <movie list> <output folder> <scratch folder>\n";
        return 2;
    }
    std::vector<movies::MovieEntry> entries;
    QString error;
    if (!movies::readMovieList(args[1], entries, error)) {
        err() << error << "\n";
        return 1;
    }
    const QDir output(args[2]);
    QDir scratch(args[3]);
    scratch.mkpath(QStringLiteral("."));

    int number = 0;
    for (const movies::MovieEntry& entry : entries) {
        ++number;
        output.mkpath(entry.folder);
        const QString target = output.filePath(entry.folder + QLatin1Char('/') + entry.name + QStringLiteral(".mv"));
        // Written beside the target and renamed at the end, so a broken run never leaves half a movie.
        const QString partial = target + QStringLiteral(".part");
        const QString sound = makeSound(entry, scratch, number);
        if (!encode(entry, sound, partial)) {
            err() << "could not make " << target << "\n";
            QFile::remove(partial);
            return 1;
        }
        QFile::remove(target);
        QFile::rename(partial, target);
    }
    return 0;
}

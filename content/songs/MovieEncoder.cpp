/*
 * Runs ffmpeg as a child process and streams raw RGB frames to its standard input while ffmpeg
 * reads the WAV file itself. The result is a WebM file with libvpx video and Vorbis audio. frameAt
 * is called once per frame index, in order from 0, and each image is converted to 24-bit RGB and
 * written row by row.
 */
#include "MovieEncoder.h"

#include <QProcess>
#include <QStringList>

namespace songs {

bool encodeMovie(const std::function<QImage(int index)>& frameAt, int framesPerSecond, int lengthMs, QSize size,
                 const QString& wav, const QString& output) {
    // -t with three decimals cuts the output to lengthMs; for example, 4500 becomes "4.500", which
    // trims the part of the last frame added by rounding up.
    const QString seconds = QString::number(lengthMs / 1000.0, 'f', 3);
    const QStringList args{
        QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
        QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"),
        QStringLiteral("-s"), QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), QStringLiteral("-r"),
        QString::number(framesPerSecond), QStringLiteral("-i"), QStringLiteral("-"), QStringLiteral("-i"), wav,
        QStringLiteral("-map"), QStringLiteral("0:v"), QStringLiteral("-map"), QStringLiteral("1:a"),
        QStringLiteral("-c:a"), QStringLiteral("libvorbis"), QStringLiteral("-q:a"), QStringLiteral("3"),
        QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-c:v"), QStringLiteral("libvpx"),
        QStringLiteral("-b:v"), QStringLiteral("300k"), QStringLiteral("-crf"), QStringLiteral("12"),
        QStringLiteral("-deadline"), QStringLiteral("good"), QStringLiteral("-cpu-used"), QStringLiteral("5"),
        QStringLiteral("-threads"), QStringLiteral("1"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
        QStringLiteral("-t"), seconds, QStringLiteral("-map_metadata"), QStringLiteral("-1"),
        QStringLiteral("-fflags"), QStringLiteral("+bitexact"), QStringLiteral("-flags:v"), QStringLiteral("+bitexact"),
        QStringLiteral("-flags:a"), QStringLiteral("+bitexact"), QStringLiteral("-f"), QStringLiteral("webm"), output};

    QProcess ffmpeg;
    // ffmpeg's error text goes straight to this program's stderr, so no pipe of unread output can
    // fill up; -loglevel error keeps that text to real errors.
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffmpeg.start(QStringLiteral("ffmpeg"), args);
    if (!ffmpeg.waitForStarted(30000)) return false;
    // The frame count rounds up; for example, 4550 ms at 10 fps gives (45500 + 999) / 1000 = 46
    // frames.
    const int frames = (lengthMs * framesPerSecond + 999) / 1000;
    for (int i = 0; i < frames; ++i) {
        const QImage frame = frameAt(i).convertToFormat(QImage::Format_RGB888);
        // Rows are copied one at a time because a scanline can be padded past width·3 bytes; each
        // image must have exactly the given size, or ffmpeg would split the stream at the wrong
        // places.
        for (int y = 0; y < frame.height(); ++y) {
            // Writing pauses whenever more than 1 MiB is still queued, so memory stays bounded
            // while ffmpeg encodes.
            ffmpeg.write(reinterpret_cast<const char*>(frame.constScanLine(y)), frame.width() * 3);
            while (ffmpeg.bytesToWrite() > (1 << 20)) ffmpeg.waitForBytesWritten(30000);
        }
    }
    // Closing stdin tells ffmpeg the input has ended so it can finish the file; success needs a
    // normal exit with code 0.
    ffmpeg.closeWriteChannel();
    ffmpeg.waitForFinished(300000);
    return ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

}  // namespace songs

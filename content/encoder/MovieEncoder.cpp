/*
 * Encodes a sequence of frames into a WebM movie by running ffmpeg as a child process and
 * streaming raw RGB frames to its standard input. An optional sound file comes in as a second
 * input, delayed and padded with silence, and the output is cut to the video's length. Metadata is
 * dropped and the bitexact flags are set on the container and both streams. The call blocks while
 * frames are fed and ffmpeg finishes.
 */
#include "MovieEncoder.h"

#include <QProcess>
#include <QStringList>

namespace encoder {

bool encodeMovie(const MovieJob& job) {
    // The length passed to -t: 90 frames at 30 fps give 3 s, which also ends the endless silence
    // that apad adds.
    const double seconds = double(job.frameCount) / job.framesPerSecond;
    QStringList args{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                     QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("rawvideo"),
                     QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"), QStringLiteral("-s"),
                     QStringLiteral("%1x%2").arg(job.frameSize.width()).arg(job.frameSize.height()),
                     QStringLiteral("-r"), QString::number(job.framesPerSecond), QStringLiteral("-i"),
                     QStringLiteral("-")};
    if (!job.sound.isEmpty()) args << QStringLiteral("-i") << job.sound;
    args << QStringLiteral("-map") << QStringLiteral("0:v");
    // adelay shifts every channel by audioDelayMs, and the sound is encoded as mono Vorbis.
    if (!job.sound.isEmpty())
        args << QStringLiteral("-map") << QStringLiteral("1:a") << QStringLiteral("-af")
             << QStringLiteral("adelay=%1:all=1,apad").arg(job.audioDelayMs) << QStringLiteral("-c:a")
             << QStringLiteral("libvorbis") << QStringLiteral("-q:a") << QStringLiteral("2") << QStringLiteral("-ac")
             << QStringLiteral("1");
    args << QStringLiteral("-c:v") << QStringLiteral("libvpx") << QStringLiteral("-b:v") << QStringLiteral("350k")
         << QStringLiteral("-crf") << QStringLiteral("12") << QStringLiteral("-deadline") << QStringLiteral("good")
         << QStringLiteral("-cpu-used") << QStringLiteral("4") << QStringLiteral("-threads") << QStringLiteral("1")
         << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p") << QStringLiteral("-t") << QString::number(seconds)
         << QStringLiteral("-map_metadata") << QStringLiteral("-1") << QStringLiteral("-fflags")
         << QStringLiteral("+bitexact") << QStringLiteral("-flags:v") << QStringLiteral("+bitexact")
         << QStringLiteral("-flags:a") << QStringLiteral("+bitexact") << QStringLiteral("-f") << QStringLiteral("webm")
         << job.output;

    QProcess ffmpeg;
    // ffmpeg's error messages go straight to this process's stderr.
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffmpeg.start(QStringLiteral("ffmpeg"), args);
    // Returns false when ffmpeg does not start within 30 s, for example when it is not on the
    // path.
    if (!ffmpeg.waitForStarted(30000)) return false;
    for (int i = 0; i < job.frameCount; ++i) {
        const QImage frame = job.frame(i).convertToFormat(QImage::Format_RGB888);
        // Sends width × 3 bytes per row, leaving out any padding at the end of a scan line.
        for (int y = 0; y < frame.height(); ++y) {
            // After each row, waits while more than 1 MiB is queued, so memory stays bounded while
            // ffmpeg catches up.
            ffmpeg.write(reinterpret_cast<const char*>(frame.constScanLine(y)), frame.width() * 3);
            while (ffmpeg.bytesToWrite() > (1 << 20)) ffmpeg.waitForBytesWritten(30000);
        }
    }
    // Closing stdin marks the end of the video so ffmpeg can finish the file.
    ffmpeg.closeWriteChannel();
    ffmpeg.waitForFinished(300000);
    // Success needs ffmpeg to have exited normally with code 0.
    return ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

}  // namespace encoder

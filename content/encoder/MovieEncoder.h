#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

namespace encoder {

// One movie for ffmpeg to encode as WebM (VP8 video, Vorbis sound): frames drawn on demand, and an optional WAV
// sound track that starts audioDelayMs after the first frame and is cut or padded with silence to the movie's
// length of frameCount frames. The file carries no time stamps or tool names of its own, so the same frames and
// sound always give the same bytes.
struct MovieJob {
    QSize frameSize;
    int framesPerSecond = 8;
    int frameCount = 0;
    std::function<QImage(int index)> frame;
    QString sound;
    int audioDelayMs = 0;
    QString output;
};

// Returns false when ffmpeg cannot be started or fails; its messages go to standard error.
bool encodeMovie(const MovieJob& job);

}  // namespace encoder

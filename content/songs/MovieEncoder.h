#pragma once

#include <QImage>
#include <QString>
#include <functional>

namespace songs {

// Encodes pictures and a WAV sound into a WebM movie with ffmpeg: frameAt(index) gives each picture, at
// framesPerSecond, for lengthMs. The file carries no time stamps or tool names of its own, so the same pictures
// and sound give the same bytes. Returns false when ffmpeg fails.
bool encodeMovie(const std::function<QImage(int index)>& frameAt, int framesPerSecond, int lengthMs, QSize size,
                 const QString& wav, const QString& output);

}  // namespace songs

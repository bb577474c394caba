#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace pinyin {

// Jigsaw games and Flash movies are read into memory whole, so their files are bounded: the game that comes with
// the program is about 2.5 MB and a Flash movie a few MB, far below this.
constexpr qint64 kLargestWholeMovie = qint64{64} << 20;

// Whether the file is larger than a movie read whole may be.
bool tooLargeToReadWhole(const QString& path);

// The bytes of the file, read to its end; nothing when it cannot be read or holds more than kLargestWholeMovie
// bytes (a file that grows, or a device that never ends, is cut off there).
std::optional<QByteArray> readWholeMovie(const QString& path);

}  // namespace pinyin

#pragma once

#include <QByteArray>
#include <QString>

namespace pinyin {

enum class MovieKind { Missing, Flash, Video };

// Flash movies start with "FWS", "CWS" or "ZWS" (plain, zlib and LZMA compressed); anything else is treated as
// a video file.
MovieKind movieKindOf(const QByteArray& firstBytes);
// The kind of the file at path; Missing when it cannot be read.
MovieKind movieKindOfFile(const QString& path);

}  // namespace pinyin

#pragma once

#include <QByteArray>
#include <QString>

namespace pinyin {

enum class MovieKind { Missing, Flash, Video, Game };

// Flash movies start with "FWS", "CWS" or "ZWS" (plain, zlib and LZMA compressed), jigsaw games with
// "PIMBRA-JIGSAW" (JigsawGame.h); anything else is treated as a video file.
MovieKind movieKindOf(const QByteArray& firstBytes);
// The kind of the file at path; Missing when it cannot be read.
MovieKind movieKindOfFile(const QString& path);

}  // namespace pinyin

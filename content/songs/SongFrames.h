#pragma once

#include "SongTable.h"
#include "SongTiming.h"

#include <QImage>
#include <QRectF>

namespace songs {

// The picture of a song's movie at a moment: the title, the line being sung large on a bright band with the
// characters already reached coloured, the line before it above and the line after it below.
QImage drawSongFrame(const Song& song, const SongTiming& timing, int ms, QSize size);

// Where the band of the line being sung lies in a picture of that size.
QRectF currentLineBand(QSize size);

// The picture of a song we do not ship: its name and the kind words to the child.
QImage drawOwnFileFrame(const QString& name, const QStringList& sentences, QSize size);

}  // namespace songs

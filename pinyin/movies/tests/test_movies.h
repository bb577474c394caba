#pragma once

#include <QColor>
#include <QString>

namespace pinyin::testing {

// A one-frame Flash movie (uncompressed, "FWS") that only paints its background in colour.
QByteArray solidColourSwf(QColor colour);
// Makes a one-second WebM video of a single colour with ffmpeg; false when ffmpeg failed.
bool makeSolidColourWebm(const QString& path, QColor colour);

}  // namespace pinyin::testing

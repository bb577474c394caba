#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

namespace ui {

// One step of an animated pointer: the picture, the pixel it points with, and how long it shows in jiffies
// (1/60 s).
struct AniFrame {
    QImage image;
    QPoint hotSpot;
    int jiffies = 1;
};

// Reads a Windows animated cursor (RIFF "ACON": an "anih" header, optional "rate" and "seq " chunks, and a
// "fram" list of "icon" chunks that each hold an ICO or CUR file) into its steps, in the order they play.
// Returns nothing for anything that is not a whole, sound animated cursor: every size, offset, count and index
// is checked before it is used, and oversized pictures are refused.
std::optional<std::vector<AniFrame>> readAni(const QByteArray& data);

// The same for a file; a missing or unreadable file gives nothing.
std::optional<std::vector<AniFrame>> readAniFile(const QString& path);

}  // namespace ui

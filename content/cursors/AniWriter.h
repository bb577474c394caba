#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

#include <vector>

// Writes Windows animated cursors (.ani): 32-bit pictures with alpha, each in a CUR file with its hot spot.
namespace cursors {

struct CursorFrame {
    QImage picture;
    QPoint hotSpot;
};

// One step of the animation: which frame shows, for how many jiffies (1/60 s).
struct AniStep {
    int frame = 0;
    int jiffies = 1;
};

// A CUR file with one picture: a 32-bit bitmap with alpha and the AND mask that older systems use.
QByteArray curFile(const QImage& picture, QPoint hotSpot);

// A RIFF "ACON" file: a title, the "anih" header, a "rate" chunk, a "seq " chunk when the steps do not simply
// show every frame once in order, and the "fram" list of CUR files.
QByteArray aniFile(const std::vector<CursorFrame>& frames, const std::vector<AniStep>& steps, const QString& title);

}  // namespace cursors

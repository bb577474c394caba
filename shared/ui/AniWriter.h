#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Writes Windows animated cursors (.ani): 32-bit pictures with alpha, each in a CUR file with its hot spot.
namespace ui {

struct CursorFrame {
    QImage picture;
    QPoint hotSpot;
};

// One step of the animation: which frame shows, for how many jiffies (1/60 s).
struct AniStep {
    int frame = 0;
    int jiffies = 1;
};

// Little-endian words and RIFF chunks (padded to an even length), the pieces every part of the file is made of.
void appendLe16(QByteArray& out, std::uint32_t value);
void appendLe32(QByteArray& out, std::uint32_t value);
QByteArray riffChunk(const char* id, const QByteArray& body);

// A CUR file with one picture: a 32-bit bitmap with alpha and the AND mask that older systems use.
QByteArray curFile(const QImage& picture, QPoint hotSpot);

// The body of the 36-byte "anih" chunk.
QByteArray aniHeader(std::uint32_t frames, std::uint32_t steps, std::uint32_t jiffies, std::uint32_t flags);

// The chunk bodies of a RIFF "ACON" file, written in this order; absent chunks are left out.
struct AniChunks {
    QByteArray title;  // the "INAM" text, without its closing zero
    QByteArray header;
    std::optional<QByteArray> rates;
    std::optional<QByteArray> sequence;
    std::vector<QByteArray> icons;
};

QByteArray aniFile(const AniChunks& chunks);

// A RIFF "ACON" file: a title, the "anih" header, a "rate" chunk, a "seq " chunk when the steps do not simply
// show every frame once in order, and the "fram" list of CUR files.
QByteArray aniFile(const std::vector<CursorFrame>& frames, const std::vector<AniStep>& steps, const QString& title);

}  // namespace ui

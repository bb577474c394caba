#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <optional>

namespace rewards {

// An animated GIF built from frames of one size. Every frame is mapped onto the given palette (at most 256
// colours, nearest colour, no dithering), shown for delayCs hundredths of a second, and the animation loops
// forever. With a transparent index, pixels of that palette entry are see-through and each frame is cleared
// before the next is drawn.
struct GifAnimation {
    QList<QImage> frames;
    QList<QRgb> palette;
    int delayCs = 10;
    std::optional<int> transparentIndex;
};

// The file's bytes; empty when there are no frames, the frames differ in size or the palette is empty or
// holds more than 256 colours.
QByteArray encodeGif(const GifAnimation& animation);

// The LZW image data of one frame's palette indices, as stored after the minimum code size byte and before
// being cut into sub-blocks.
QByteArray lzwCompress(const QByteArray& indices, int minCodeSize);

}  // namespace rewards

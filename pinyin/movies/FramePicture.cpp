/*
 * Turns a video frame into a QImage. Frames with a QImage-compatible packed layout are copied
 * directly, and the four 4:2:0 YUV layouts are converted here pixel by pixel with fixed-point
 * weights. Those weights depend on the frame's colour range and on whether its colour space is
 * BT.709. Any other layout is left to QVideoFrame::toImage. Frames converted here are mapped
 * read-only and unmapped only after the image has been built or copied, because the converters
 * read the mapped bytes.
 */
#include "FramePicture.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <algorithm>

namespace pinyin {

namespace {

// YUV to RGB in fixed point (×256): the luma scale and offset, and the chroma weights of red, green and blue.
struct YuvWeights {
    int lumaScale;
    int lumaOffset;
    int redFromV;
    int greenFromU;
    int greenFromV;
    int blueFromU;
};

// Weights are picked by two flags: full range uses a luma scale of 256 with no offset, while the
// other range uses 298 with an offset of 16. Each range has one set for BT.709 and one for every
// other colour space.
YuvWeights weightsFor(const QVideoFrameFormat& format) {
    const bool fullRange = format.colorRange() == QVideoFrameFormat::ColorRange_Full;
    const bool bt709 = format.colorSpace() == QVideoFrameFormat::ColorSpace_BT709;
    if (fullRange) return bt709 ? YuvWeights{256, 0, 403, 48, 120, 475} : YuvWeights{256, 0, 359, 88, 183, 454};
    return bt709 ? YuvWeights{298, 16, 459, 55, 136, 541} : YuvWeights{298, 16, 409, 100, 208, 516};
}

// The value shifts right by 8 to remove the ×256 scale, and is then clamped to a byte.
uchar clamped(int value) { return uchar(std::clamp(value >> 8, 0, 255)); }

// The chroma planes: where the U and V samples of a row start, and how far apart two neighbouring samples are.
struct ChromaRows {
    const uchar* u;
    const uchar* v;
    int step;
};

// Each output row reads its own luma row, but chroma row y / 2 and chroma sample x / 2, so one
// chroma pair covers a 2 × 2 block. The +128 rounds when the result is shifted. For example,
// limited-range luma 235 with neutral chroma gives 298 × 219 + 128 = 65390, which shifts to 255,
// or white.
QImage fromYuv(const QVideoFrame& frame, const YuvWeights& w, ChromaRows (*chromaRow)(const QVideoFrame&, int)) {
    QImage image(frame.width(), frame.height(), QImage::Format_RGB32);
    if (image.isNull()) return image;  // a size Qt cannot hold, or no memory for it
    for (int y = 0; y < frame.height(); ++y) {
        const uchar* luma = frame.bits(0) + y * frame.bytesPerLine(0);
        const ChromaRows chroma = chromaRow(frame, y / 2);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
            const int c = w.lumaScale * (luma[x] - w.lumaOffset) + 128;
            const int u = chroma.u[(x / 2) * chroma.step] - 128;
            const int v = chroma.v[(x / 2) * chroma.step] - 128;
            out[x] = qRgb(clamped(c + w.redFromV * v), clamped(c - w.greenFromU * u - w.greenFromV * v),
                          clamped(c + w.blueFromU * u));
        }
    }
    return image;
}

// In the planar layout U is in plane 1 and V in plane 2, each with one byte per sample. The
// swapped form serves YV12, where the two planes come in the other order.
ChromaRows planarRow(const QVideoFrame& frame, int row) {
    return {frame.bits(1) + row * frame.bytesPerLine(1), frame.bits(2) + row * frame.bytesPerLine(2), 1};
}
ChromaRows planarSwappedRow(const QVideoFrame& frame, int row) {
    const ChromaRows rows = planarRow(frame, row);
    return {rows.v, rows.u, 1};
}
// Plane 1 holds U and V alternately, so neighbouring samples of one channel are 2 bytes apart; the
// swapped form reads V first.
ChromaRows interleavedRow(const QVideoFrame& frame, int row) {
    const uchar* start = frame.bits(1) + row * frame.bytesPerLine(1);
    return {start, start + 1, 2};
}
ChromaRows interleavedSwappedRow(const QVideoFrame& frame, int row) {
    const uchar* start = frame.bits(1) + row * frame.bytesPerLine(1);
    return {start + 1, start, 2};
}

// Only these four YUV layouts, plus any pixel format that has a direct QImage equivalent, are
// handled by this file.
bool convertedHere(QVideoFrameFormat::PixelFormat pixels) {
    switch (pixels) {
    case QVideoFrameFormat::Format_YUV420P:
    case QVideoFrameFormat::Format_YV12:
    case QVideoFrameFormat::Format_NV12:
    case QVideoFrameFormat::Format_NV21: return true;
    default: return QVideoFrameFormat::imageFormatFromPixelFormat(pixels) != QImage::Format_Invalid;
    }
}

QImage fromMapped(const QVideoFrame& frame) {
    const QVideoFrameFormat::PixelFormat pixels = frame.pixelFormat();
    const QImage::Format packed = QVideoFrameFormat::imageFormatFromPixelFormat(pixels);
    // The QImage only wraps the mapped bytes, so it is copied before the frame is unmapped.
    if (packed != QImage::Format_Invalid)
        return QImage(frame.bits(0), frame.width(), frame.height(), frame.bytesPerLine(0), packed).copy();
    const YuvWeights weights = weightsFor(frame.surfaceFormat());
    switch (pixels) {
    case QVideoFrameFormat::Format_YUV420P: return fromYuv(frame, weights, planarRow);
    case QVideoFrameFormat::Format_YV12: return fromYuv(frame, weights, planarSwappedRow);
    case QVideoFrameFormat::Format_NV12: return fromYuv(frame, weights, interleavedRow);
    // Given convertedHere, the only format that reaches this default is NV21.
    default: return fromYuv(frame, weights, interleavedSwappedRow);
    }
}

}  // namespace

// Another layout (10-bit or 4:2:2 chroma, say) is left to Qt, graphics context and all.
QImage framePicture(const QVideoFrame& frame) {
    // A format not handled here goes straight to toImage without being mapped.
    if (!convertedHere(frame.pixelFormat())) return frame.toImage();
    QVideoFrame mapped = frame;
    // A frame that cannot be mapped gives a null image.
    if (!mapped.map(QVideoFrame::ReadOnly)) return {};
    QImage image = fromMapped(mapped);
    mapped.unmap();
    return image;
}

}  // namespace pinyin

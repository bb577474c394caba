/*
 * Builds Windows animated cursor files in memory, in little-endian byte order. curFile wraps one
 * image in a CUR file whose only resource comes from bitmap(). aniFile puts one such CUR file per
 * frame into a RIFF "ACON" container. Every RIFF piece goes through chunk(), which writes the id
 * and size first and keeps the next chunk on an even offset.
 */
#include "AniWriter.h"

#include <cstdint>

namespace cursors {
namespace {

// Low byte first; bits above 16 are dropped, so 0x12345 is written as 0x45, 0x23.
void put16(QByteArray& out, std::uint32_t value) {
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>((value >> 8) & 0xff));
}

void put32(QByteArray& out, std::uint32_t value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// The size field counts only the body, not the pad byte: a 5-byte body gives 4 + 4 + 5 + 1 = 14
// bytes.
QByteArray chunk(const char* id, const QByteArray& body) {
    QByteArray out(id, 4);
    put32(out, static_cast<std::uint32_t>(body.size()));
    out += body;
    if (body.size() % 2 != 0)
        out.append('\0');
    return out;
}

QByteArray bitmap(const QImage& image) {
    const int width = image.width();
    const int height = image.height();
    // A mask row holds one bit per pixel, padded to a multiple of 4 bytes: width 32 gives 4 bytes,
    // width 33 gives 8.
    const int maskRow = (width + 31) / 32 * 4;
    QByteArray dib;
    put32(dib, 40);
    put32(dib, static_cast<std::uint32_t>(width));
    put32(dib, static_cast<std::uint32_t>(2 * height));  // the colours and the mask
    put16(dib, 1);
    put16(dib, 32);
    put32(dib, 0);
    // For 32 × 32 this is 4096 colour bytes plus 128 mask bytes, 4224 in all.
    put32(dib, static_cast<std::uint32_t>(width * height * 4 + maskRow * height));
    for (int i = 0; i < 4; ++i)
        put32(dib, 0);
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x)
            put32(dib, image.pixel(x, y));  // 0xAARRGGBB is B, G, R, A in the file
    // A set bit, most significant first, marks a fully transparent pixel: x = 9 sets 0x40 in byte
    // 1 of its row.
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < width; ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        dib += row;
    }
    return dib;
}

}  // namespace

QByteArray curFile(const QImage& picture, QPoint hotSpot) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QByteArray dib = bitmap(image);
    QByteArray file;
    put16(file, 0);
    put16(file, 2);  // cursor
    put16(file, 1);  // one picture
    file.append(static_cast<char>(image.width() & 0xff));  // 256 is written as 0
    file.append(static_cast<char>(image.height() & 0xff));
    file.append('\0');
    file.append('\0');
    // In a CUR entry the hot spot takes the place of planes and bit count, and it is cut to 16
    // bits.
    put16(file, static_cast<std::uint32_t>(hotSpot.x()));
    put16(file, static_cast<std::uint32_t>(hotSpot.y()));
    put32(file, static_cast<std::uint32_t>(dib.size()));
    // The bitmap starts after the 6-byte header and the one 16-byte entry.
    put32(file, 6 + 16);
    return file + dib;
}

QByteArray aniFile(const std::vector<CursorFrame>& frames, const std::vector<AniStep>& steps, const QString& title) {
    // True when step i shows frame i for every i, and also when both lists are empty. The pencil's
    // steps pass; the chick's six steps over three frames do not.
    bool inOrder = steps.size() == frames.size();
    for (std::size_t i = 0; inOrder && i < steps.size(); ++i)
        inOrder = steps[i].frame == static_cast<int>(i);

    QByteArray header;
    put32(header, 36);
    put32(header, static_cast<std::uint32_t>(frames.size()));
    put32(header, static_cast<std::uint32_t>(steps.size()));
    for (int i = 0; i < 4; ++i)
        put32(header, 0);  // size, bits and planes come from each CUR picture
    put32(header, steps.empty() ? 1 : static_cast<std::uint32_t>(steps.front().jiffies));
    put32(header, 0x1 | (inOrder ? 0 : 0x2));  // ICO/CUR frames; a "seq " chunk when out of order

    QByteArray rates;
    QByteArray sequence;
    for (const AniStep& step : steps) {
        put32(rates, static_cast<std::uint32_t>(step.jiffies));
        put32(sequence, static_cast<std::uint32_t>(step.frame));
    }
    QByteArray list("fram");
    for (const CursorFrame& frame : frames)
        list += chunk("icon", curFile(frame.picture, frame.hotSpot));

    QByteArray body("ACON");
    body += chunk("LIST", QByteArray("INFO") + chunk("INAM", title.toUtf8() + '\0'));
    body += chunk("anih", header);
    body += chunk("rate", rates);
    if (!inOrder)
        body += chunk("seq ", sequence);
    body += chunk("LIST", list);
    QByteArray file("RIFF");
    // The RIFF size counts "ACON" and every chunk, but not "RIFF" itself or this field.
    put32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

}  // namespace cursors

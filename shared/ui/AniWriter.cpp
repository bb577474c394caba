/*
 * Builds the bytes of a Windows animated cursor file from pictures and play steps. Little-endian
 * words and RIFF chunks are the pieces everything else is made of: curFile wraps each picture in a
 * one-picture CUR file, aniHeader writes the "anih" body, and the chunk-level aniFile joins
 * prepared chunk bodies in a fixed order (INFO list with the title, "anih", "rate", "seq ", then
 * the "fram" list). The frame-level aniFile decides from the steps whether a "seq " chunk is
 * needed, fills an AniChunks and hands it to the chunk-level one.
 */
#include "AniWriter.h"

namespace ui {
namespace {

// Writes a 40-byte bitmap header, then the colour rows and the AND-mask rows, both bottom row
// first. The stored height is doubled because the mask is stacked under the colours. A mask bit is
// set, most significant bit first, only where a pixel is fully transparent.
QByteArray bitmap(const QImage& image) {
    const int width = image.width();
    const int height = image.height();
    // Mask rows are one bit per pixel, padded to whole 4-byte words: a width of 20 gives (20 + 31)
    // / 32 * 4 = 4 bytes, and 33 gives 8.
    const int maskRow = (width + 31) / 32 * 4;
    QByteArray dib;
    appendLe32(dib, 40);
    appendLe32(dib, static_cast<std::uint32_t>(width));
    appendLe32(dib, static_cast<std::uint32_t>(2 * height));  // the colours and the mask
    appendLe16(dib, 1);
    appendLe16(dib, 32);
    appendLe32(dib, 0);
    // The image size counts colour bytes plus mask bytes: 32 by 32 gives 4096 + 128 = 4224.
    appendLe32(dib, static_cast<std::uint32_t>(width * height * 4 + maskRow * height));
    for (int i = 0; i < 4; ++i)
        appendLe32(dib, 0);
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x)
            appendLe32(dib, image.pixel(x, y));  // 0xAARRGGBB is B, G, R, A in the file
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < width; ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        dib += row;
    }
    return dib;
}

// Writes the chosen int member of every step as a 32-bit word through a pointer to member, so one
// helper builds both the "rate" body (jiffies) and the "seq " body (frame indices).
QByteArray words(const std::vector<AniStep>& steps, int AniStep::*field) {
    QByteArray out;
    for (const AniStep& step : steps)
        appendLe32(out, static_cast<std::uint32_t>(step.*field));
    return out;
}

}  // namespace

void appendLe16(QByteArray& out, std::uint32_t value) {
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>((value >> 8) & 0xff));
}

// Low half first, which makes the whole word little-endian.
void appendLe32(QByteArray& out, std::uint32_t value) {
    appendLe16(out, value & 0xffff);
    appendLe16(out, value >> 16);
}

// The size field counts only the body, not the padding: a 5-byte body gives 4 + 4 + 5 + 1 = 14
// bytes.
QByteArray riffChunk(const char* id, const QByteArray& body) {
    QByteArray out(id, 4);
    appendLe32(out, static_cast<std::uint32_t>(body.size()));
    out += body;
    if (body.size() % 2 != 0)
        out.append('\0');
    return out;
}

QByteArray curFile(const QImage& picture, QPoint hotSpot) {
    // Converting to ARGB32 makes each pixel() value the B, G, R, A bytes the bitmap expects, and
    // gives the alpha test in bitmap its meaning.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QByteArray dib = bitmap(image);
    QByteArray file;
    appendLe16(file, 0);
    appendLe16(file, 2);  // cursor
    appendLe16(file, 1);  // one picture
    file.append(static_cast<char>(image.width() & 0xff));  // 256 is written as 0
    file.append(static_cast<char>(image.height() & 0xff));
    file.append('\0');
    file.append('\0');
    // In a CUR directory entry, the hot spot sits where an ICO entry keeps planes and bit count.
    appendLe16(file, static_cast<std::uint32_t>(hotSpot.x()));
    appendLe16(file, static_cast<std::uint32_t>(hotSpot.y()));
    appendLe32(file, static_cast<std::uint32_t>(dib.size()));
    // The picture starts after the 6-byte file header and the single 16-byte directory entry.
    appendLe32(file, 6 + 16);
    return file + dib;
}

QByteArray aniHeader(std::uint32_t frames, std::uint32_t steps, std::uint32_t jiffies, std::uint32_t flags) {
    QByteArray header;
    // The header states its own size, 36 bytes, which is nine 32-bit words.
    appendLe32(header, 36);
    appendLe32(header, frames);
    appendLe32(header, steps);
    for (int i = 0; i < 4; ++i)
        appendLe32(header, 0);  // size, bits and planes come from each CUR picture
    appendLe32(header, jiffies);
    appendLe32(header, flags);
    return header;
}

QByteArray aniFile(const AniChunks& chunks) {
    QByteArray list("fram");
    for (const QByteArray& icon : chunks.icons)
        list += riffChunk("icon", icon);

    QByteArray body("ACON");
    body += riffChunk("LIST", QByteArray("INFO") + riffChunk("INAM", chunks.title + '\0'));
    body += riffChunk("anih", chunks.header);
    if (chunks.rates)
        body += riffChunk("rate", *chunks.rates);
    if (chunks.sequence)
        body += riffChunk("seq ", *chunks.sequence);
    body += riffChunk("LIST", list);
    QByteArray file("RIFF");
    appendLe32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

QByteArray aniFile(const std::vector<CursorFrame>& frames, const std::vector<AniStep>& steps, const QString& title) {
    // Steps count as in order only when there is one step per frame and step i shows frame i. With
    // three frames, steps 0, 1, 2 need no "seq " chunk, while 0, 1, 0 or 0, 1, 2, 1 set flag 0x2
    // and write one. The "rate" chunk is written every time. With no steps, the default rate is 1
    // jiffy.
    bool inOrder = steps.size() == frames.size();
    for (std::size_t i = 0; inOrder && i < steps.size(); ++i)
        inOrder = steps[i].frame == static_cast<int>(i);

    AniChunks chunks;
    chunks.title = title.toUtf8();
    chunks.header = aniHeader(static_cast<std::uint32_t>(frames.size()), static_cast<std::uint32_t>(steps.size()),
                              steps.empty() ? 1 : static_cast<std::uint32_t>(steps.front().jiffies),
                              0x1 | (inOrder ? 0 : 0x2));  // ICO/CUR frames; a "seq " chunk when out of order
    chunks.rates = words(steps, &AniStep::jiffies);
    if (!inOrder)
        chunks.sequence = words(steps, &AniStep::frame);
    for (const CursorFrame& frame : frames)
        chunks.icons.push_back(curFile(frame.picture, frame.hotSpot));
    return aniFile(chunks);
}

}  // namespace ui

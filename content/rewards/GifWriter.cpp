/*
 * Encodes a GifAnimation as GIF89a bytes. encodeGif first rejects empty or mismatched input. It
 * then writes the header, a global colour table padded to a power of two, and a looping extension.
 * For each frame, indicesOf maps the image to palette indices, lzwCompress turns them into codes,
 * BitWriter packs those codes into bytes, and putSubBlocks splits them into length-prefixed
 * blocks.
 */
#include "GifWriter.h"

#include <QHash>
#include <cstdint>

namespace rewards {

namespace {

// GIF codes are at most 12 bits wide; the table is started again before it would outgrow them.
constexpr int kMaxCodeBits = 12;
// 4095, the largest code that fits in 12 bits.
constexpr int kLastCode = (1 << kMaxCodeBits) - 1;

// Packs codes least significant bit first, as GIF expects. Fewer than 8 bits stay pending between
// calls, so a 12-bit code always fits in the 32-bit buffer.
class BitWriter {
public:
    void write(int code, int bits) {
        buffer_ |= static_cast<std::uint32_t>(code) << count_;
        count_ += bits;
        while (count_ >= 8) {
            out_.append(static_cast<char>(buffer_ & 0xFF));
            buffer_ >>= 8;
            count_ -= 8;
        }
    }
    QByteArray finish() {
        // The last partial byte is padded with zero bits.
        if (count_ > 0) out_.append(static_cast<char>(buffer_ & 0xFF));
        buffer_ = 0;
        count_ = 0;
        return out_;
    }

private:
    QByteArray out_;
    std::uint32_t buffer_ = 0;
    int count_ = 0;
};

// Little-endian 16-bit value, so 360 becomes the bytes 0x68 and 0x01.
void putWord(QByteArray& out, int value) {
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

// The number of bits that addresses every palette entry, from 1 to 8.
int paletteBits(qsizetype colours) {
    int bits = 1;
    while ((qsizetype{1} << bits) < colours) ++bits;
    return bits;
}

QByteArray indicesOf(const QImage& frame, const QList<QRgb>& palette) {
    const QImage indexed = frame.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
    QByteArray indices;
    indices.reserve(indexed.width() * indexed.height());
    for (int y = 0; y < indexed.height(); ++y) {
        // Scanlines are padded to four bytes, so copying only width bytes per row keeps the
        // indices contiguous.
        indices.append(reinterpret_cast<const char*>(indexed.constScanLine(y)), indexed.width());
    }
    return indices;
}

void putSubBlocks(QByteArray& out, const QByteArray& data) {
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const qsizetype length = std::min<qsizetype>(255, data.size() - at);
        out.append(static_cast<char>(length));
        out.append(data.constData() + at, length);
    }
    out.append('\0');
}

}  // namespace

QByteArray lzwCompress(const QByteArray& indices, int minCodeSize) {
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    int bits = minCodeSize + 1;
    int nextCode = endCode + 1;
    QHash<std::uint32_t, int> table;
    BitWriter writer;

    // Bits grow once the next free code no longer fits, after the code that is written at that moment.
    auto output = [&](int code) {
        writer.write(code, bits);
        // With minCodeSize 3, codes start 4 bits wide. Once nextCode reaches 16, the code just
        // written is still 4 bits, and later codes use 5.
        if (nextCode >= (1 << bits) && bits < kMaxCodeBits) ++bits;
    };

    output(clearCode);
    if (indices.isEmpty()) {
        output(endCode);
        return writer.finish();
    }
    // Keys are prefix · 256 + symbol. Prefix codes stay at or below 4095, so keys never collide.
    int prefix = static_cast<std::uint8_t>(indices[0]);
    for (qsizetype i = 1; i < indices.size(); ++i) {
        const int symbol = static_cast<std::uint8_t>(indices[i]);
        const std::uint32_t key = (static_cast<std::uint32_t>(prefix) << 8) | static_cast<std::uint32_t>(symbol);
        const auto found = table.constFind(key);
        if (found != table.constEnd()) {
            prefix = found.value();
            continue;
        }
        output(prefix);
        // When the table would reach code 4095, a clear code is sent at the current width instead
        // of adding the entry. The code width and table then start over.
        if (nextCode >= kLastCode) {
            output(clearCode);
            nextCode = endCode + 1;
            bits = minCodeSize + 1;
            table.clear();
        } else {
            table.insert(key, nextCode++);
        }
        prefix = symbol;
    }
    output(prefix);
    output(endCode);
    return writer.finish();
}

QByteArray encodeGif(const GifAnimation& animation) {
    const auto& frames = animation.frames;
    const auto& palette = animation.palette;
    if (frames.isEmpty() || palette.isEmpty() || palette.size() > 256) return {};
    const QSize size = frames.first().size();
    for (const auto& frame : frames) {
        if (frame.size() != size || frame.isNull()) return {};
    }

    const int tableBits = paletteBits(palette.size());
    QByteArray out("GIF89a");
    putWord(out, size.width());
    putWord(out, size.height());
    // Sets the global table flag, with colour resolution and table size both tableBits − 1. Seven
    // colours give 0x80 | 0x20 | 0x02 = 0xA2.
    out.append(static_cast<char>(0x80 | ((tableBits - 1) << 4) | (tableBits - 1)));
    out.append('\0');  // background colour index
    out.append('\0');  // pixel aspect ratio: none given
    // Entries past the palette are filled with black up to 2^tableBits.
    for (int i = 0; i < (1 << tableBits); ++i) {
        const QRgb colour = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        out.append(static_cast<char>(qRed(colour)));
        out.append(static_cast<char>(qGreen(colour)));
        out.append(static_cast<char>(qBlue(colour)));
    }

    // Application extension: loop forever.
    out.append("\x21\xFF\x0B" "NETSCAPE2.0" "\x03\x01", 16);
    // A repeat count of 0 means endless repetition.
    putWord(out, 0);
    out.append('\0');

    // GIF needs a minimum code size of at least 2, even for two-colour palettes.
    const int minCodeSize = std::max(2, tableBits);
    for (const auto& frame : frames) {
        const bool transparent = animation.transparentIndex.has_value();
        out.append("\x21\xF9\x04", 3);
        // Disposal 2 (clear to background) when frames are see-through, else 1 (leave in place).
        out.append(static_cast<char>(transparent ? (2 << 2) | 1 : 1 << 2));
        putWord(out, animation.delayCs);
        out.append(static_cast<char>(transparent ? *animation.transparentIndex : 0));
        out.append('\0');

        // Each frame covers the whole canvas from its top-left corner.
        out.append('\x2C');
        putWord(out, 0);
        putWord(out, 0);
        putWord(out, size.width());
        putWord(out, size.height());
        out.append('\0');  // no local colour table, not interlaced

        out.append(static_cast<char>(minCodeSize));
        putSubBlocks(out, lzwCompress(indicesOf(frame, palette), minCodeSize));
    }
    // The GIF trailer byte ends the file.
    out.append('\x3B');
    return out;
}

}  // namespace rewards

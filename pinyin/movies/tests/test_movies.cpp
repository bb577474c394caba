/*
 * Builds the media the movie-player tests play: a one-frame uncompressed Flash file assembled byte
 * by byte in memory, and a one-second solid-colour WebM video written to disk by running ffmpeg.
 */
#include "test_movies.h"

#include <QByteArray>
#include <QProcess>
#include <cstdint>
#include <vector>

namespace pinyin::testing {

namespace {

// Packs values most significant bit first, as the SWF RECT record needs; used_ counts the bits
// already filled in the last byte, so a fresh zero byte is appended each time it wraps to 0 and
// the final byte is left zero-padded.
class BitWriter {
public:
    void write(std::uint32_t value, int bits) {
        for (int i = bits - 1; i >= 0; --i) {
            if (used_ == 0) bytes_.append('\0');
            if ((value >> i) & 1u) bytes_[bytes_.size() - 1] = static_cast<char>(bytes_.back() | (0x80 >> used_));
            used_ = (used_ + 1) % 8;
        }
    }
    QByteArray bytes() const { return bytes_; }

private:
    QByteArray bytes_;
    int used_ = 0;
};

// Little-endian, as SWF integers are.
void appendU16(QByteArray& out, std::uint16_t value) {
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>(value >> 8));
}

// Short tag header: code in the upper ten bits, length in the lower six, so only bodies up to 62
// bytes fit this form.
void appendTagHeader(QByteArray& out, std::uint16_t code, std::uint16_t length) {
    appendU16(out, static_cast<std::uint16_t>((code << 6) | length));
}

}  // namespace

QByteArray solidColourSwf(QColor colour) {
    // Stage of 320 × 240 pixels, in twips.
    BitWriter rect;
    rect.write(15, 5);
    // A 5-bit width of 15, then Xmin, Xmax, Ymin, Ymax; 6400 / 20 = 320 and 4800 / 20 = 240
    // pixels, and the 65 bits fill 9 bytes.
    for (std::uint32_t value : {0u, 6400u, 0u, 4800u}) rect.write(value, 15);

    QByteArray body = rect.bytes();
    appendU16(body, 12 << 8);  // 12 frames a second, 8.8 fixed point
    appendU16(body, 1);        // one frame
    appendTagHeader(body, 9, 3);  // SetBackgroundColor
    body.append(static_cast<char>(colour.red()));
    body.append(static_cast<char>(colour.green()));
    body.append(static_cast<char>(colour.blue()));
    appendTagHeader(body, 1, 0);  // ShowFrame
    appendTagHeader(body, 0, 0);  // End

    QByteArray swf("FWS");
    swf.append(static_cast<char>(10));  // version
    // The length counts the 8-byte header (signature, version, 32-bit length) as well as the body.
    const std::uint32_t length = 8 + body.size();
    for (int i = 0; i < 4; ++i) swf.append(static_cast<char>((length >> (8 * i)) & 0xff));
    return swf + body;
}

bool makeSolidColourWebm(const QString& path, QColor colour) {
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                  QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("color=c=%1:s=160x120:r=10:d=1").arg(colour.name()), QStringLiteral("-c:v"),
                  QStringLiteral("libvpx"), QStringLiteral("-b:v"), QStringLiteral("200k"), QStringLiteral("-f"),
                  QStringLiteral("webm"), path});
    // Also false when ffmpeg cannot start or runs past 60 s, since waitForFinished then returns
    // false.
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

}  // namespace pinyin::testing

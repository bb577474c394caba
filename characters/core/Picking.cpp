/*
 * Picking works in GBK byte positions. GbkText turns the lesson text into GBK bytes and keeps maps
 * between UTF-16 units and bytes in both directions. splitCharFromPoint splits the view's answer
 * into a byte position and a line. pickSpan finds the run of bytes around that position for the
 * reading mode, and slice turns the run back into text. rowOfLine and giveshu turn the line into a
 * row and fill the reading list for it.
 */
#include "Picking.h"

#include "LessonLoader.h"
#include "Module1.h"

#include <cmath>
#include <iconv.h>

namespace vorda {

namespace {

// GBK bytes of one character (given as UTF-8); empty when GBK cannot encode it.
class GbkEncoder {
public:
    GbkEncoder() : cd_(iconv_open("GBK", "UTF-8")) {}
    ~GbkEncoder() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    GbkEncoder(const GbkEncoder&) = delete;
    GbkEncoder& operator=(const GbkEncoder&) = delete;

    QByteArray encode(const QByteArray& utf8) {
        // When iconv_open failed, every call returns empty, so each non-ASCII character becomes
        // '?'.
        if (cd_ == reinterpret_cast<iconv_t>(-1)) return {};
        // Resets the converter's shift state so nothing left over from an earlier character
        // affects this one.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        QByteArray in = utf8;
        char out[16];
        char* inPtr = in.data();
        size_t inLeft = static_cast<size_t>(in.size());
        char* outPtr = out;
        size_t outLeft = sizeof out;
        // A conversion error, or input left unconverted, means GBK cannot encode the character;
        // the empty result makes the caller count it as '?'.
        if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) return {};
        return QByteArray(out, static_cast<qsizetype>(sizeof out - outLeft));
    }

private:
    iconv_t cd_;
};

}  // namespace

// Example: "a小" gives 'a' plus the two GBK bytes of 小, byteOfUnit_ {0, 1, 3} and unitOfByte_ {0,
// 1, 1, 2}.
GbkText::GbkText(const QString& text) : text_(text) {
    GbkEncoder encoder;
    const int units = static_cast<int>(text.size());
    byteOfUnit_.assign(static_cast<size_t>(units) + 1, 0);
    for (int unit = 0; unit < units;) {
        const int width = static_cast<int>(characterWidth(text, unit));
        const QChar c = text.at(unit);
        QByteArray encoded;
        // A surrogate pair (width 2) is never handed to the encoder, so it always becomes a single
        // '?' byte.
        if (c.unicode() < 0x80)
            encoded = QByteArray(1, static_cast<char>(c.unicode()));
        else if (width == 1)
            encoded = encoder.encode(QString(c).toUtf8());
        if (encoded.isEmpty()) encoded = QByteArray(1, '?');
        // Both units of a surrogate pair map to the same first byte.
        for (int k = 0; k < width; ++k) byteOfUnit_[static_cast<size_t>(unit + k)] = static_cast<int>(bytes_.size());
        for (int k = 0; k < encoded.size(); ++k) unitOfByte_.push_back(unit);
        bytes_ += encoded;
        unit += width;
    }
    // The end entries let the position just past the text map to the byte count and back.
    byteOfUnit_[static_cast<size_t>(units)] = static_cast<int>(bytes_.size());
    unitOfByte_.push_back(units);
}

int GbkText::byteOfUnit(int unit) const {
    if (unit < 0) return 0;
    if (unit >= static_cast<int>(byteOfUnit_.size())) return static_cast<int>(bytes_.size());
    return byteOfUnit_[static_cast<size_t>(unit)];
}

int GbkText::unitOfByte(int byte) const {
    if (byte < 0) return 0;
    if (byte >= static_cast<int>(unitOfByte_.size())) return static_cast<int>(text_.size());
    return unitOfByte_[static_cast<size_t>(byte)];
}

// For "a小", slice(1, 2) runs to the text end and gives "小". slice(1, 1) stops at unitOfByte(2),
// which is also 1, so a span ending inside a character leaves that character out.
QString GbkText::slice(int first, int last) const {
    if (first > last) return {};
    const int from = unitOfByte(first);
    const int to = last + 1 >= static_cast<int>(bytes_.size()) ? static_cast<int>(text_.size()) : unitOfByte(last + 1);
    return text_.mid(from, to - from);
}

bool IsDelimiter(char byte, std::int16_t readword) {
    switch (readword) {
    case readLine: return byte == '\r';
    case readOneWord: return byte == '\r' || byte == ' ' || (byte >= '0' && byte <= '9');
    default: return false;
    }
}

std::optional<ByteSpan> pickSpan(const QByteArray& bytes, int pos, std::int16_t readword) {
    const int last = static_cast<int>(bytes.size()) - 1;
    if (pos < 0) pos = 0;
    int first = 0;
    // The backward scan starts at the byte before pos, so a delimiter at pos ends the run just
    // before it. A pos past the end starts at the last byte.
    for (int n = std::min(pos - 1, last); n >= 0; --n) {
        if (IsDelimiter(bytes[n], readword)) {
            first = n + 1;
            break;
        }
    }
    int end = last;
    for (int i = pos; i <= last; ++i) {
        if (IsDelimiter(bytes[i], readword)) {
            end = i - 1;
            break;
        }
    }
    // Example in row mode over "ab\rcd" with pos 3: CR at 2 makes first 3, and no later CR leaves
    // end at 4. Empty bytes give first 0 and end -1, so nothing.
    if (first >= end) return std::nullopt;
    return ByteSpan{first, end};
}

std::int16_t rowOfLine(std::int16_t line) {
    return static_cast<std::int16_t>(std::nearbyint((static_cast<double>(line) - 1) / 2));
}

void giveshu(ReadingState& state, const LessonLoader& lesson, std::int16_t hang) {
    if (state.readword == readLine) {
        if (hang >= 0 && hang <= 4) state.readlist = lesson.rowlist(hang);
    } else if (state.readword == readAll) {
        state.readlist = lesson.alllist();
    }
}

std::int32_t packPoint(double xTwips, double yTwips, double twipsPerPixelX, double twipsPerPixelY) {
    // Example: 150 and 300 twips at 15 twips per pixel give x 10 and y 20, packed as 20 × 65536 +
    // 10 = 1310730.
    const double packed = (yTwips / twipsPerPixelY) * 65536.0 + xTwips / twipsPerPixelX;
    return static_cast<std::int32_t>(std::nearbyint(packed));
}

CharAtPoint splitCharFromPoint(std::int32_t answer) {
    // Going through unsigned makes the shift logical; each half is then read as signed, so a low
    // half of 0xFFFF gives pos -1.
    const auto bits = static_cast<std::uint32_t>(answer);
    return {static_cast<std::int16_t>(bits & 0xFFFFu), static_cast<std::int16_t>(bits >> 16)};
}

}  // namespace vorda

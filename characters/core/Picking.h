#pragma once

#include "ReadingState.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace vorda {

class LessonLoader;

// The lesson text as GBK bytes, the positions that picking works in, with the way back to character
// positions. Every character takes its GBK width (one byte for ASCII and line ends, two for Chinese
// characters and full-width punctuation); a character that GBK cannot encode counts as one byte.
// A character beyond the Basic Multilingual Plane is one character of two UTF-16 units.
class GbkText {
public:
    explicit GbkText(const QString& text);

    const QString& text() const { return text_; }
    const QByteArray& bytes() const { return bytes_; }
    // Index of the last byte; -1 for an empty text.
    int last() const { return static_cast<int>(bytes_.size()) - 1; }
    // First byte of the character that starts at UTF-16 index unit (the byte count for the end of the text).
    int byteOfUnit(int unit) const;
    // UTF-16 index of the character that holds the byte (the text's length for the end of the text).
    int unitOfByte(int byte) const;
    // The characters that cover bytes [first, last], as text.
    QString slice(int first, int last) const;

private:
    QString text_;
    QByteArray bytes_;
    std::vector<int> byteOfUnit_;  // one more entry than units, for the end
    std::vector<int> unitOfByte_;  // one more entry than bytes, for the end
};

// Whether a byte ends a pick in a reading mode: CR in row mode; CR, space and the digits in character mode;
// nothing in whole-lesson mode (and in any other mode).
bool IsDelimiter(char byte, std::int16_t readword);

// Bytes [first, last] of a pick, inclusive.
struct ByteSpan {
    int first = 0;
    int last = 0;
    bool operator==(const ByteSpan&) const = default;
};

// The run of non-delimiter bytes around pos. Nothing when the run is shorter than two bytes, so a lone
// one-byte character is never picked while a lone Chinese character is.
std::optional<ByteSpan> pickSpan(const QByteArray& bytes, int pos, std::int16_t readword);

// The row of a text line: the title is on line 1 and each row is followed by an empty line, so
// lines 1, 3, 5, 7, 9 are rows 0 to 4; (line - 1) / 2 to the nearest integer, halves to even.
std::int16_t rowOfLine(std::int16_t line);

// Fills readlist with what a reading of row hang (row mode) or of the whole lesson (whole-lesson mode)
// plays. Row mode leaves it alone for rows outside 0 to 4; character mode never touches it.
void giveshu(ReadingState& state, const LessonLoader& lesson, std::int16_t hang);

// Where the pointer is in the text view: its pixel position packed as y * 65536 + x, to the nearest
// integer with halves to even, from twips.
std::int32_t packPoint(double xTwips, double yTwips, double twipsPerPixelX, double twipsPerPixelY);

// The answer of the text view's character-from-point query, split into the byte position (low 16 bits)
// and the line (high 16 bits), each a signed 16-bit value.
struct CharAtPoint {
    std::int16_t pos = 0;
    std::int16_t line = 0;
};
CharAtPoint splitCharFromPoint(std::int32_t answer);

}  // namespace vorda

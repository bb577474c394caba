/*
 * Decodes one character's record into strokes and computes the CRC-32 used to check records.
 * RecordReader reads counts, bytes and delta-coded points with a sticky failure flag.
 * decodeStrokeRecord reads a stroke count, then for each stroke an outline and a median line. It
 * rejects the record if any read failed or bytes remain, and only then classifies each median.
 */
#include "StrokeRecord.h"

#include "StrokeTableFormat.h"

#include <array>

namespace strokes {

namespace {

// Reads varints and points from a record, never past its end; once anything fails, every read fails.
class RecordReader {
public:
    explicit RecordReader(QByteArrayView bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }
    bool atEnd() const { return pos_ == bytes_.size(); }

    // A count outside [min, max] fails the reader and gives 0, so loops driven by it do not run.
    int count(int min, int max) {
        const std::uint32_t value = varint();
        if (value < std::uint32_t(min) || value > std::uint32_t(max)) ok_ = false;
        return ok_ ? int(value) : 0;
    }

    std::uint8_t byte() {
        if (!ok_ || pos_ >= bytes_.size()) {
            ok_ = false;
            return 0;
        }
        return std::uint8_t(bytes_[pos_++]);
    }

    // x_ and y_ are never reset, so every point is a difference from the previous point of the
    // whole record, starting at (0, 0).
    QPointF point() {
        x_ += delta();
        y_ += delta();
        if (x_ < 0 || x_ > format::gridMax || y_ < 0 || y_ > format::gridMax) ok_ = false;
        return QPointF(x_, y_);
    }

private:
    // Little-endian groups of 7 bits with a continuation bit, at most five bytes. Example: 0x96
    // 0x01 gives 0x16 | 1 << 7 = 150.
    std::uint32_t varint() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t b = byte();
            if (!ok_) return 0;
            // The fifth byte may carry only the top 4 bits of a 32-bit value and no continuation
            // bit.
            if (shift == 28 && b > 0x0F) break;
            value |= std::uint32_t(b & 0x7F) << shift;
            if (!(b & 0x80)) return value;
        }
        ok_ = false;
        return 0;
    }

    // A zigzag varint; differences larger than the grid are refused before they can add up.
    int delta() {
        const std::uint32_t z = varint();
        if (z > 2u * format::gridMax + 1) {
            ok_ = false;
            return 0;
        }
        // Zigzag decoding: 0, 1, 2, 3 give 0, -1, 1, -2.
        return (z & 1) ? -int(z >> 1) - 1 : int(z >> 1);
    }

    QByteArrayView bytes_;
    qsizetype pos_ = 0;
    bool ok_ = true;
    int x_ = 0;
    int y_ = 0;
};

constexpr PathVerb segmentVerbs[] = {PathVerb::LineTo, PathVerb::QuadTo, PathVerb::CubicTo};
constexpr int segmentPoints[] = {1, 2, 3};

Outline readOutline(RecordReader& in) {
    const int segments = in.count(1, format::maxSegments);
    // Segment kinds are packed 2 bits each, four to a byte, lowest bits first. Example: segment 5
    // is bits 2 and 3 of byte 1.
    std::array<std::uint8_t, (format::maxSegments + 3) / 4> kinds{};
    for (int k = 0; k < (segments + 3) / 4; ++k) kinds[std::size_t(k)] = in.byte();
    Outline outline;
    outline.reserve(std::size_t(segments) + 2);
    PathCommand start;
    start.points[0] = in.point();
    outline.push_back(start);
    for (int k = 0; k < segments && in.ok(); ++k) {
        const int kind = (kinds[std::size_t(k / 4)] >> (2 * (k % 4))) & 3;
        // Kind 3 names no segment. The empty outline it returns makes decodeStrokeRecord reject
        // the record.
        if (kind > 2) return {};
        PathCommand c;
        c.verb = segmentVerbs[kind];
        for (int p = 0; p < segmentPoints[kind]; ++p) c.points[std::size_t(p)] = in.point();
        outline.push_back(c);
    }
    PathCommand close;
    close.verb = PathVerb::Close;
    outline.push_back(close);
    return outline;
}

Polyline readMedian(RecordReader& in) {
    const int count = in.count(2, format::maxMedianPoints);
    Polyline median;
    median.reserve(std::size_t(count));
    for (int k = 0; k < count && in.ok(); ++k) median.push_back(in.point());
    return median;
}

}  // namespace

// Reads in order: the stroke count, then for each stroke an outline and a median.
std::optional<CharacterStrokes> decodeStrokeRecord(char32_t character, QByteArrayView record) {
    RecordReader in(record);
    CharacterStrokes result;
    result.character = character;
    const int count = in.count(1, format::maxStrokes);
    result.strokes.reserve(std::size_t(count));
    for (int s = 0; s < count && in.ok(); ++s) {
        Stroke stroke;
        stroke.outline = readOutline(in);
        if (stroke.outline.empty()) return std::nullopt;
        stroke.median = readMedian(in);
        result.strokes.push_back(std::move(stroke));
    }
    // Trailing bytes reject the record as much as a failed read does.
    if (!in.ok() || !in.atEnd()) return std::nullopt;
    // Kinds are worked out only once the whole record has passed its checks.
    for (Stroke& stroke : result.strokes) stroke.kind = classifyStroke(stroke.median);
    return result;
}

std::uint32_t crc32(QByteArrayView bytes) {
    // The table is built once, on the first call. It follows the reflected form, and the result
    // starts from and is finished with all bits set.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes) c = table[(c ^ std::uint8_t(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

}  // namespace strokes

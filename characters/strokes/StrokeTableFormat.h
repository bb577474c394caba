#pragma once

#include <cstdint>

// The layout of the stroke table file (strokes.dat), written by make_stroke_table.py at build time. All numbers
// are little-endian.
//
//   header, 32 bytes: "QSTROKES", then six u32: format version (1), character count N, notice size, index offset
//                     (32 + notice size), data offset (index offset + 12 N), data size (the rest of the file)
//   notice:           UTF-8 text: where the data comes from, its licence and how it was changed
//   index:            N entries of three u32: code point (strictly ascending), offset of the character's record
//                     from the data offset (strictly ascending, the first 0), CRC-32 of the record; a record ends
//                     where the next begins, the last at the data size
//   record:           varint stroke count, then for each stroke: varint segment count K, ceil(K / 4) bytes of
//                     segment kinds (2 bits each, lowest first: 0 line, 1 quadratic, 2 cubic curve), the outline's
//                     start point and 1, 2 or 3 points per segment, varint median point count, the median's points
//
// Varints hold 7 bits a byte, lowest first, the top bit set on every byte but the last. Every point is two
// zigzag varints (0, -1, 1, -2 ... as 0, 1, 2, 3 ...), x and y, each the difference from the record's previous
// point, the first from (0, 0); every point lies on the grid, 0 to 1023 on both axes, y downwards.
namespace strokes::format {

inline constexpr char magic[8] = {'Q', 'S', 'T', 'R', 'O', 'K', 'E', 'S'};
inline constexpr std::uint32_t version = 1;
inline constexpr std::uint32_t headerSize = 32;
inline constexpr std::uint32_t indexEntrySize = 12;
inline constexpr std::uint32_t maxNoticeSize = 64 * 1024;
inline constexpr std::uint32_t maxCharacters = 1 << 20;
inline constexpr int gridMax = 1023;
inline constexpr int maxStrokes = 64;
inline constexpr int maxSegments = 256;
inline constexpr int maxMedianPoints = 256;

}  // namespace strokes::format

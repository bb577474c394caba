#pragma once

#include "CharacterStrokes.h"

#include <QByteArrayView>
#include <cstdint>
#include <optional>

namespace strokes {

// A character's record of the stroke table (see StrokeTableFormat.h), checked as it is read: nothing when any
// count, point or length in it does not fit the format, so a damaged record never yields strokes.
std::optional<CharacterStrokes> decodeStrokeRecord(char32_t character, QByteArrayView record);

// CRC-32 (the polynomial of zlib and PNG) of the bytes.
std::uint32_t crc32(QByteArrayView bytes);

}  // namespace strokes

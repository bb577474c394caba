// Reads the fuzzer's bytes as a stroke table and looks up every character its index lists; the first byte 'R'
// reads the rest as one character's record instead, so the record decoder is reached without a valid checksum.
#include "StrokeRecord.h"
#include "StrokeTable.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (size > 0 && data[0] == 'R') {
        strokes::decodeStrokeRecord(U'字', QByteArrayView(bytes).sliced(1));
        return 0;
    }
    const strokes::StrokeTable table = strokes::StrokeTable::fromBytes(bytes);
    for (int i = 0; i < table.characterCount(); ++i) table.find(table.characterAt(i));
    table.find(U'一');
    return 0;
}

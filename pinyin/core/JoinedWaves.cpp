/*
 * Joins two WAV sounds by putting their sample bytes under one header. partsOf walks the RIFF
 * chunks of each file to take out the format bytes and the sample bytes, and chunk wraps a body in
 * an id and a little-endian length. The result holds only a fmt and a data chunk, so any other
 * chunks of the inputs are dropped.
 */
#include "JoinedWaves.h"

#include <QtEndian>

namespace pinyin {

namespace {

struct WaveParts {
    QByteArray format;
    QByteArray samples;
};

// The "fmt " and "data" chunks of a RIFF WAVE file; false when either is missing or runs past the end.
bool partsOf(const QByteArray& wav, WaveParts& parts) {
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") return false;
    qsizetype at = 12;
    while (at + 8 <= wav.size()) {
        const QByteArray id = wav.mid(at, 4);
        const quint32 length = qFromLittleEndian<quint32>(wav.constData() + at + 4);
        // Refuses a chunk whose stated length runs past the end of the bytes, rather than reading
        // beyond them.
        if (length > static_cast<quint64>(wav.size() - at - 8)) return false;
        if (id == "fmt ") parts.format = wav.mid(at + 8, length);
        if (id == "data") parts.samples = wav.mid(at + 8, length);
        // Chunks are word aligned, so an odd length is followed by a pad byte: a 5-byte chunk
        // takes 8 + 5 + 1 = 14 bytes.
        at += 8 + length + (length & 1);
    }
    return !parts.format.isEmpty() && !parts.samples.isNull();
}

QByteArray chunk(const char* id, const QByteArray& body) {
    QByteArray bytes(id, 4);
    char length[4];
    qToLittleEndian<quint32>(static_cast<quint32>(body.size()), length);
    bytes.append(length, 4).append(body);
    // An odd body gets a zero pad byte, while the recorded length stays the unpadded size.
    if (body.size() & 1) bytes.append('\0');
    return bytes;
}

}  // namespace

QByteArray joinedWaves(const QByteArray& first, const QByteArray& second) {
    if (second.isEmpty()) return first;
    WaveParts a, b;
    // Samples are joined only when the fmt bytes are identical; a damaged first sound or any
    // mismatch gives the second sound unchanged.
    if (!partsOf(first, a) || !partsOf(second, b) || a.format != b.format) return second;
    const QByteArray body = QByteArray("WAVE") + chunk("fmt ", a.format) + chunk("data", a.samples + b.samples);
    return chunk("RIFF", body);
}

}  // namespace pinyin

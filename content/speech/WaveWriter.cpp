/*
 * Builds a 16-bit PCM mono WAVE file in memory as little-endian bytes, then writes it to disk in
 * one go and reports any failure as text.
 */
#include "WaveWriter.h"

#include <cstdint>
#include <fstream>

namespace speech {
namespace {

void put16(std::string& out, std::uint16_t value) {
    // The low byte comes first, so 0x1234 is written as 0x34 followed by 0x12.
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>(value >> 8);
}

void put32(std::string& out, std::uint32_t value) {
    put16(out, static_cast<std::uint16_t>(value & 0xffff));
    put16(out, static_cast<std::uint16_t>(value >> 16));
}

}  // namespace

std::string waveHeader(int sampleRate, std::size_t sampleCount) {
    // Each sample takes two bytes; the count is narrowed to the 32 bits that the header fields
    // hold.
    const auto dataBytes = static_cast<std::uint32_t>(sampleCount * 2);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    std::string header;
    header.reserve(kWaveHeaderBytes);
    header += "RIFF";
    // The RIFF size counts everything after its own tag and size field: the 36 remaining header
    // bytes plus the data.
    put32(header, 36 + dataBytes);
    header += "WAVEfmt ";
    put32(header, 16);
    put16(header, 1);         // PCM
    put16(header, 1);         // mono
    put32(header, rate);
    put32(header, rate * 2);  // bytes a second
    put16(header, 2);         // bytes a frame
    put16(header, 16);        // bits a sample
    header += "data";
    put32(header, dataBytes);
    return header;
}

// The cast keeps the two's-complement bits, so −16384 becomes 0xC000 and is written as 0x00, 0xC0.
void appendWaveSample(std::string& out, std::int16_t sample) { put16(out, static_cast<std::uint16_t>(sample)); }

std::string writeWave(const Recording& recording, const std::string& path) {
    const auto& samples = recording.samples();
    std::string bytes = waveHeader(recording.sampleRate(), samples.size());
    bytes.reserve(kWaveHeaderBytes + samples.size() * 2);
    for (std::int16_t s : samples)
        appendWaveSample(bytes, s);

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return "cannot create " + path;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // Checking again after close catches write or flush failures that happen after the file
    // opened.
    if (!file)
        return "cannot write " + path;
    return {};
}

}  // namespace speech

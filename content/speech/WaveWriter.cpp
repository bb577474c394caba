#include "WaveWriter.h"

#include <cstdint>
#include <fstream>

namespace speech {
namespace {

void put16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>(value >> 8);
}

void put32(std::string& out, std::uint32_t value) {
    put16(out, static_cast<std::uint16_t>(value & 0xffff));
    put16(out, static_cast<std::uint16_t>(value >> 16));
}

}  // namespace

std::string writeWave(const Recording& recording, const std::string& path) {
    const auto& samples = recording.samples();
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(recording.sampleRate());
    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    put32(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    put32(bytes, 16);
    put16(bytes, 1);         // PCM
    put16(bytes, 1);         // mono
    put32(bytes, rate);
    put32(bytes, rate * 2);  // bytes a second
    put16(bytes, 2);         // bytes a frame
    put16(bytes, 16);        // bits a sample
    bytes += "data";
    put32(bytes, dataBytes);
    for (std::int16_t s : samples)
        put16(bytes, static_cast<std::uint16_t>(s));

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return "cannot create " + path;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file)
        return "cannot write " + path;
    return {};
}

}  // namespace speech

#pragma once

#include "Recording.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace speech {

inline constexpr std::size_t kWaveHeaderBytes = 44;

// The header of a RIFF WAVE file holding `sampleCount` samples of 16-bit PCM mono at `sampleRate`; the samples
// follow it, each as written by appendWaveSample.
std::string waveHeader(int sampleRate, std::size_t sampleCount);

// Appends one sample as the file holds it: 16 bits, least significant byte first.
void appendWaveSample(std::string& out, std::int16_t sample);

// Writes the recording as a RIFF WAVE file, 16-bit PCM mono. Returns an empty string on success, else what went
// wrong. The bytes depend on nothing but the samples, so the same recording always gives the same file.
std::string writeWave(const Recording& recording, const std::string& path);

}  // namespace speech

#pragma once

#include <filesystem>

// A long voice-like recording for the clip player's measurements: 16 kHz mono 16-bit WAVE under the temporary
// folder, a short tone at the start of every second and silence between. Written once, reused while its length
// is right.
std::filesystem::path benchRecording(int minutes);

// A recording with no silence anywhere, so that every span is heard from its first sample: a 400 Hz square wave
// at half scale, 16 kHz mono 16-bit WAVE under the temporary folder, `seconds` long.
std::filesystem::path benchSteadyRecording(int seconds);

// Writes frames [fromMs, toMs) of a 16 kHz mono recording into a recording of their own.
void writeSpan(const std::filesystem::path& recording, int fromMs, int toMs, const std::filesystem::path& span);

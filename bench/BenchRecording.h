#pragma once

#include <filesystem>

// A long voice-like recording for the clip player's measurements: 16 kHz mono 16-bit WAVE under the temporary
// folder, a short tone at the start of every second and silence between. Written once, reused while its length
// is right.
std::filesystem::path benchRecording(int minutes);

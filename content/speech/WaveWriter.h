#pragma once

#include "Recording.h"

#include <string>

namespace speech {

// Writes the recording as a RIFF WAVE file, 16-bit PCM mono. Returns an empty string on success, else what went
// wrong. The bytes depend on nothing but the samples, so the same recording always gives the same file.
std::string writeWave(const Recording& recording, const std::string& path);

}  // namespace speech

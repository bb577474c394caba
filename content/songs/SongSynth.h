#pragma once

#include "SongTiming.h"

#include <vector>

namespace songs {

// The frequency in hertz of a MIDI note number (A4 = 69 = 440 Hz).
double frequencyOf(int midi);

// The melody played on a soft bell-like instrument: every note a few harmonics that die away, the higher ones
// faster, started with a short rise and let go with a short fade so no note clicks. Samples in [-1, 1] covering
// the whole movie at sampleRate.
std::vector<float> playMelody(const SongTiming& timing, int sampleRate);

}  // namespace songs

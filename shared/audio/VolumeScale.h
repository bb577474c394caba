#pragma once

#include <cstdint>

// The arithmetic between the programs' volume controls (a slider from 0 to 100, a menu of ten-per-cent steps)
// and the speaker volume of the mixer, shared by the three programs.
namespace audio {

// The speaker volume for a position from 0 to 100: volmin × 2 × position / 100, to the nearest integer with halves
// to the even neighbour. volmin is half the speaker maximum, so the full scale is that maximum rounded down to even.
std::int32_t speakerLevel(std::int32_t volmin, std::int32_t position);

// The slider position showing a mixer level: level / maximum × 100, halves to even; 0 for a mixer without a range.
int sliderPosition(std::int32_t level, std::int32_t maximum);

}  // namespace audio

#pragma once

#include <cstdint>
#include <optional>

namespace pinyin {

// The speaker level written for a percentage of the volume menu: volmin × 2 × percent / 100, the quotient
// rounded to the nearest integer with halves to the even neighbour.
std::int32_t speakerLevel(std::int32_t volmin, std::int32_t percent);

// Which ten-per-cent step (0 to 10) the mixer's level stands at: floor(level / max × 10). None when the
// maximum is not positive or the ratio falls outside 0 … 10.
std::optional<int> volumeStep(std::int32_t level, std::int32_t max);

}  // namespace pinyin

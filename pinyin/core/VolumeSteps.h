#pragma once

#include <cstdint>
#include <optional>

namespace pinyin {

// Which ten-per-cent step (0 to 10) the mixer's level stands at: floor(level / max × 10). None when the
// maximum is not positive or the ratio falls outside 0 … 10.
std::optional<int> volumeStep(std::int32_t level, std::int32_t max);

}  // namespace pinyin

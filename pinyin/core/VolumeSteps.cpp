/*
 * Floors level/max×10: level 32767 of 65535 gives step 4; level 105 of 100 gives step 10, level
 * 110 gives none.
 */
#include "VolumeSteps.h"

#include <cmath>

namespace pinyin {

std::optional<int> volumeStep(std::int32_t level, std::int32_t max) {
    if (max <= 0) return std::nullopt;
    const double step = std::floor(static_cast<double>(level) / static_cast<double>(max) * 10.0);
    if (step < 0.0 || step > 10.0) return std::nullopt;
    return static_cast<int>(step);
}

}  // namespace pinyin

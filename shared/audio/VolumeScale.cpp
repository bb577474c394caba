#include "VolumeScale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace audio {

namespace {

// Nearest integer, halves to the even neighbour, whatever the floating-point rounding mode is.
double roundHalfEven(double value) {
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0)) return lower + 1;
    return lower;
}

std::int32_t clampToInt32(double value) {
    return static_cast<std::int32_t>(std::clamp(value, double(std::numeric_limits<std::int32_t>::min()),
                                                double(std::numeric_limits<std::int32_t>::max())));
}

}  // namespace

std::int32_t speakerLevel(std::int32_t volmin, std::int32_t position) {
    // Widened, so that no mixer range can overflow the product.
    const std::int64_t product = static_cast<std::int64_t>(volmin) * 2 * position;
    return clampToInt32(roundHalfEven(static_cast<double>(product) / 100.0));
}

int sliderPosition(std::int32_t level, std::int32_t maximum) {
    if (maximum == 0) return 0;
    return clampToInt32(roundHalfEven(static_cast<double>(level) / maximum * 100));
}

}  // namespace audio

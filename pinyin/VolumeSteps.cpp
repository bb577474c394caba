#include "VolumeSteps.h"

#include <cmath>

namespace pinyin {

namespace {

// Nearest integer, halves to the even neighbour, whatever the floating-point rounding mode is.
std::int64_t roundHalfEven(double value) {
    const double lower = std::floor(value);
    const double fraction = value - lower;
    auto result = static_cast<std::int64_t>(lower);
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0)) ++result;
    return result;
}

}  // namespace

std::int32_t speakerLevel(std::int32_t volmin, std::int32_t percent) {
    // Widened so that a maximum outside the 32-bit products cannot overflow.
    const std::int64_t product = static_cast<std::int64_t>(volmin) * 2 * percent;
    return static_cast<std::int32_t>(roundHalfEven(static_cast<double>(product) / 100.0));
}

std::optional<int> volumeStep(std::int32_t level, std::int32_t max) {
    if (max <= 0) return std::nullopt;
    const double step = std::floor(static_cast<double>(level) / static_cast<double>(max) * 10.0);
    if (step < 0.0 || step > 10.0) return std::nullopt;
    return static_cast<int>(step);
}

}  // namespace pinyin

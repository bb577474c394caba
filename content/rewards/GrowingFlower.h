#pragma once

#include <QImage>

namespace rewards {

inline constexpr int kGrowthSteps = 31;

// The reward picture of one step from 0 to 30: a flower in a pot that grows from a seed (step 0) through a
// sprout, a stem with leaves and a bud to full bloom under a smiling sun (step 30).
QImage growingFlower(int step);

}  // namespace rewards

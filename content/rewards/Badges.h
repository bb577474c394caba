#pragma once

#include "GifWriter.h"

namespace rewards {

inline constexpr int kBadgeCount = 6;

// Badge i (1 to 6): a medal on a ribbon, each in its own colour and with i stars, while a sparkle circles
// its rim. The frames use only the colours of the animation's palette; entry 0 is see-through.
GifAnimation badgeAnimation(int badge);

}  // namespace rewards

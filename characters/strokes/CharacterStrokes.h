#pragma once

#include "StrokeGeometry.h"
#include "StrokeNames.h"

#include <vector>

namespace strokes {

// One stroke of a character: its outline (the filled shape), its median line (the path a pen takes, from the
// stroke's start to its end) and the kind of stroke it is.
struct Stroke {
    Outline outline;
    Polyline median;
    StrokeKind kind = StrokeKind::Heng;
};

// A character's strokes in writing order.
struct CharacterStrokes {
    char32_t character = 0;
    std::vector<Stroke> strokes;
};

}  // namespace strokes

#pragma once

#include "StrokeGeometry.h"

// Measures and resampling of polylines in the stroke grid, shared by the stroke names and the matcher.
namespace strokes {

double distance(QPointF a, QPointF b);
double pathLength(const Polyline& line);
// `count` points (at least 2) spread evenly along the line by length, the first at its start, the last at its end.
// A line without length gives `count` copies of its first point; an empty line gives nothing.
Polyline resample(const Polyline& line, int count);
// The direction from a to b in degrees, y downwards: 0 to the right, 90 down, 180 or -180 to the left, -90 up.
double directionDegrees(QPointF a, QPointF b);
// The turn from direction a to direction b, in degrees from -180 to 180.
double turnDegrees(double a, double b);

}  // namespace strokes

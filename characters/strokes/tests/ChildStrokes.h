#pragma once

#include "StrokeMatcher.h"

#include <random>

namespace strokes::fixtures {

// How a child's stroke strays from the median line it follows, in grid units.
struct ChildNoise {
    double wobble = 0;     // amplitude of a slow sideways wave along the stroke
    double jitter = 0;     // standard deviation of the shake of every point
    double offset = 0;     // the whole stroke moved by up to this far, in any direction
    double scale = 0;      // the stroke drawn up to this share larger or smaller, around its centre
    double overshoot = 0;  // the end drawn up to this far past the median's end
    double lateStart = 0;  // the start up to this far after the median's start
    bool slowStart = false;  // the pen rests and trembles at the start for a while before it moves
};

// The noise of a child of five or six tracing with care: the moderate noise the matcher must accept.
ChildNoise moderateNoise();
// Twice as much: a hurried or tired child, or a hand that does not follow the grey strokes closely.
ChildNoise heavyNoise();

// A drawing along the median line with the given noise, sampled at 60 points a second at a child's speed; the
// generator makes it repeatable.
DrawnStroke childStroke(const Polyline& median, const ChildNoise& noise, std::mt19937& random);

// The same drawn from the median's end to its start.
DrawnStroke reversedChildStroke(const Polyline& median, const ChildNoise& noise, std::mt19937& random);

}  // namespace strokes::fixtures

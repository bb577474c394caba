/*
 * Builds child-like test drawings from a median line. The median is cut at its start and extended
 * past its end, resampled at a child's pace, then scaled about its centre, moved, bent by a sine
 * wave and shaken point by point, with points 16 ms apart. All randomness comes from the caller's
 * generator, so one seed always gives the same drawing. moderateNoise and heavyNoise give the two
 * noise levels the tests use.
 */
#include "ChildStrokes.h"

#include "PolylineMath.h"

#include <cmath>
#include <numbers>

namespace strokes::fixtures {

ChildNoise moderateNoise() {
    ChildNoise noise;
    noise.wobble = 14;
    noise.jitter = 3;
    noise.offset = 35;
    noise.scale = 0.1;
    noise.overshoot = 40;
    noise.lateStart = 20;
    noise.slowStart = true;
    return noise;
}

// Doubles every amount; slowStart is a flag and stays as it is.
ChildNoise heavyNoise() {
    ChildNoise noise = moderateNoise();
    noise.wobble *= 2;
    noise.jitter *= 2;
    noise.offset *= 2;
    noise.scale *= 2;
    noise.overshoot *= 2;
    noise.lateStart *= 2;
    return noise;
}

namespace {

constexpr double unitsPerFrame = 400.0 / 60.0;  // a child's speed: 400 grid units a second, 60 points a second

double uniform(std::mt19937& random, double from, double to) {
    return std::uniform_real_distribution<double>(from, to)(random);
}

// The median with the late start cut off and the overshoot added along its last direction.
Polyline trimmed(const Polyline& median, double lateStart, double overshoot) {
    const double length = pathLength(median);
    // About one point every 4 grid units, and at least 2 so that dense.back() and the point before
    // it exist.
    const int count = std::max(2, int(length / 4));
    Polyline dense = resample(median, count);
    const double step = length / (count - 1);
    // The cut is at most a quarter of the points, so at least two remain. Example: length 400
    // gives 100 points, a step of about 4.04, and a lateStart of 20 skips 4 points.
    const auto skip = std::size_t(std::min(lateStart / std::max(step, 1e-9), double(count) / 4));
    dense.erase(dense.begin(), dense.begin() + std::ptrdiff_t(skip));
    const QPointF last = dense.back();
    const QPointF before = dense[dense.size() - 2];
    const double d = distance(before, last);
    // The overshoot extends the last direction by that many units; when the last two points
    // coincide there is no direction, and nothing is added.
    if (d > 0) dense.push_back(last + (last - before) * (overshoot / d));
    return dense;
}

}  // namespace

DrawnStroke childStroke(const Polyline& median, const ChildNoise& noise, std::mt19937& random) {
    const Polyline path = trimmed(median, uniform(random, 0, noise.lateStart), uniform(random, 0, noise.overshoot));
    const double length = pathLength(path);
    // Example: a 400-unit path gives 60 frames, one second at 16 ms a frame.
    const int frames = std::max(2, int(length / unitsPerFrame));
    const Polyline along = resample(path, frames);

    QPointF centre;
    for (const QPointF& p : along) centre += p;
    centre /= double(along.size());
    const double angle = uniform(random, 0, 2 * std::numbers::pi);
    const double shift = uniform(random, 0, noise.offset);
    const QPointF offset(std::cos(angle) * shift, std::sin(angle) * shift);
    const double scale = 1 + uniform(random, -noise.scale, noise.scale);
    // The wobble is a wave of one or two periods across the stroke, no larger than a tenth of a short stroke.
    const double wobble = std::min(noise.wobble, length / 10) * uniform(random, 0.5, 1);
    const double periods = uniform(random, 1, 2);
    const double phase = uniform(random, 0, 2 * std::numbers::pi);
    // The deviation is kept above zero because normal_distribution needs a positive sigma; a
    // jitter of 0 then gives a negligible shake.
    std::normal_distribution<double> shake(0, std::max(noise.jitter, 1e-9));

    DrawnStroke drawn;
    qint64 time = 0;
    // The resting pen: 12 points at the scaled and moved start, moved only by the shake, before
    // the path itself begins.
    if (noise.slowStart)
        for (int k = 0; k < 12; ++k, time += 16) {
            const QPointF start = centre + (along.front() - centre) * scale + offset;
            drawn.push_back({start + QPointF(shake(random), shake(random)), time});
        }
    for (std::size_t i = 0; i < along.size(); ++i, time += 16) {
        const double t = double(i) / double(along.size() - 1);
        // The first point takes its direction from the first segment, every other point from the
        // segment that ends at it.
        const QPointF a = along[i == 0 ? 0 : i - 1];
        const QPointF b = along[i == 0 ? 1 : i];
        const double d = std::max(distance(a, b), 1e-9);
        // Unit vector perpendicular to a→b; the wave pushes each point along it.
        const QPointF normal(-(b.y() - a.y()) / d, (b.x() - a.x()) / d);
        const double side = wobble * std::sin(2 * std::numbers::pi * periods * t + phase);
        const QPointF p = centre + (along[i] - centre) * scale + offset + normal * side;
        drawn.push_back({p + QPointF(shake(random), shake(random)), time});
    }
    return drawn;
}

// The same noise model applied to the reversed median, so the drawing runs from its end to its
// start.
DrawnStroke reversedChildStroke(const Polyline& median, const ChildNoise& noise, std::mt19937& random) {
    return childStroke(Polyline(median.rbegin(), median.rend()), noise, random);
}

}  // namespace strokes::fixtures

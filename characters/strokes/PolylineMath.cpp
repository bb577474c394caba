/*
 * Helpers for polylines in grid units: point distance, path length, even resampling by arc length,
 * and directions and turns in degrees. resample builds on pathLength and distance.
 */
#include "PolylineMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace strokes {

double distance(QPointF a, QPointF b) { return std::hypot(b.x() - a.x(), b.y() - a.y()); }

double pathLength(const Polyline& line) {
    double length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) length += distance(line[i - 1], line[i]);
    return length;
}

Polyline resample(const Polyline& line, int count) {
    if (line.empty()) return {};
    count = std::max(count, 2);
    const double total = pathLength(line);
    if (total <= 0) return Polyline(std::size_t(count), line.front());
    Polyline out;
    out.reserve(std::size_t(count));
    out.push_back(line.front());
    // Example: (0,0),(10,0),(10,10) with count 3 has total 20 and step 10. The middle target 10
    // ends exactly at the first piece, t is 1, and the result is the three original points.
    const double step = total / (count - 1);
    double walked = 0;  // length of the line up to line[i - 1]
    std::size_t i = 1;
    for (int k = 1; k < count - 1; ++k) {
        const double target = step * k;
        // i stops at the last segment, so a target that rounding puts just past the end still
        // lands on it; the clamp keeps t in [0, 1].
        while (i < line.size() - 1 && walked + distance(line[i - 1], line[i]) < target) {
            walked += distance(line[i - 1], line[i]);
            ++i;
        }
        const double piece = distance(line[i - 1], line[i]);
        const double t = piece > 0 ? std::clamp((target - walked) / piece, 0.0, 1.0) : 0.0;
        out.push_back(line[i - 1] + (line[i] - line[i - 1]) * t);
    }
    out.push_back(line.back());
    return out;
}

double directionDegrees(QPointF a, QPointF b) {
    return std::atan2(b.y() - a.y(), b.x() - a.x()) * 180.0 / std::numbers::pi;
}

double turnDegrees(double a, double b) {
    // fmod keeps the sign of b - a, giving a value in (-360, 360), and one fold brings it into
    // [-180, 180]. Example: 170 to -170 gives -340, then 20.
    double turn = std::fmod(b - a, 360.0);
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    return turn;
}

}  // namespace strokes

#pragma once

#include <QPointF>
#include <array>
#include <cstdint>
#include <vector>

// The coordinates of all stroke data: the 1024 grid of one character's square, x from 0 at the left to 1024 at the
// right, y from 0 at the top to 1024 at the bottom (y grows downwards, as on the screen). A window scales the
// grid to its 田字格: a point (x, y) lies at (left + x * side / 1024, top + y * side / 1024).
namespace strokes {

inline constexpr double gridSize = 1024.0;

// One command of a stroke's outline, as a painter path takes it: MoveTo and LineTo use points[0]; QuadTo the
// control point points[0] and the end points[1]; CubicTo the control points points[0], points[1] and the end
// points[2]; Close none (it closes the outline back to its MoveTo).
enum class PathVerb : std::uint8_t { MoveTo, LineTo, QuadTo, CubicTo, Close };

struct PathCommand {
    PathVerb verb = PathVerb::MoveTo;
    std::array<QPointF, 3> points{};
};

using Outline = std::vector<PathCommand>;
using Polyline = std::vector<QPointF>;

}  // namespace strokes

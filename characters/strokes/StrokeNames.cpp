#include "StrokeNames.h"

#include "PolylineMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace strokes {

namespace {

constexpr std::array<std::u16string_view, 32> names = {
    u"横", u"竖", u"撇", u"点", u"捺", u"提",
    u"横折", u"横钩", u"竖钩", u"弯钩", u"斜钩", u"卧钩", u"横撇", u"横折钩", u"竖弯钩", u"横折弯钩", u"竖提", u"撇点",
    u"撇折", u"竖折", u"横折提", u"竖弯", u"横折弯", u"横斜钩", u"横折折撇", u"竖折折钩", u"横撇弯钩",
    u"横折折折钩", u"竖折撇", u"横折折", u"竖折折", u"横折折折",
};

// A part of a median line between two corners.
struct Part {
    QPointF from;
    QPointF to;
    double length = 0;      // along the line
    double bow = 0;         // how far the line strays from the straight line from `from` to `to`
    double endWay = 0;      // the direction of its last quarter
    double cornerTurn = 0;  // the turn at its start, within one step of the line (a sharp corner turns at once)
    double direction() const { return directionDegrees(from, to); }
};

double distanceToLine(QPointF p, QPointF a, QPointF b) {
    const double length = distance(a, b);
    if (length <= 0) return distance(p, a);
    return std::abs((b.x() - a.x()) * (a.y() - p.y()) - (a.x() - p.x()) * (b.y() - a.y())) / length;
}

// Douglas-Peucker: the indices of the points that keep the line within `tolerance`.
void simplify(const Polyline& line, std::size_t first, std::size_t last, double tolerance,
              std::vector<std::size_t>& kept) {
    double farthest = 0;
    std::size_t at = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        const double d = distanceToLine(line[i], line[first], line[last]);
        if (d > farthest) farthest = d, at = i;
    }
    if (farthest <= tolerance) return;
    simplify(line, first, at, tolerance, kept);
    kept.push_back(at);
    simplify(line, at, last, tolerance, kept);
}

double turnAt(const Polyline& line, std::size_t before, std::size_t at, std::size_t after) {
    return std::abs(turnDegrees(directionDegrees(line[before], line[at]), directionDegrees(line[at], line[after])));
}

// Takes out the gentlest bend while it is under 40°, so a curve becomes one part.
void keepCorners(const Polyline& line, std::vector<std::size_t>& corners) {
    while (corners.size() > 2) {
        double gentlest = 180;
        std::size_t at = 0;
        for (std::size_t k = 1; k + 1 < corners.size(); ++k) {
            const double turn = turnAt(line, corners[k - 1], corners[k], corners[k + 1]);
            if (turn < gentlest) gentlest = turn, at = k;
        }
        if (gentlest >= 40) return;
        corners.erase(corners.begin() + std::ptrdiff_t(at));
    }
}

Part partBetween(const Polyline& line, std::size_t from, std::size_t to) {
    Part part{line[from], line[to]};
    for (std::size_t i = from; i < to; ++i) {
        part.length += distance(line[i], line[i + 1]);
        part.bow = std::max(part.bow, distanceToLine(line[i + 1], part.from, part.to));
    }
    double walked = 0;
    std::size_t i = to;
    while (i > from + 1 && walked + distance(line[i - 1], line[i]) < 0.25 * part.length) {
        walked += distance(line[i - 1], line[i]);
        --i;
    }
    part.endWay = directionDegrees(line[i - 1], line[to]);
    if (from > 0 && from + 1 < line.size()) part.cornerTurn = turnAt(line, from - 1, from, from + 1);
    return part;
}

std::vector<Part> partsOf(const Polyline& line) {
    const double total = pathLength(line);
    std::vector<std::size_t> corners{0};
    simplify(line, 0, line.size() - 1, std::clamp(0.06 * total, 10.0, 30.0), corners);
    corners.push_back(line.size() - 1);
    keepCorners(line, corners);
    // The rounded head of a brush stroke and a bevel cut across a corner are no parts of their own.
    const auto lengthOf = [&](std::size_t k) { return partBetween(line, corners[k], corners[k + 1]).length; };
    if (corners.size() > 2 && lengthOf(0) < std::min(120.0, 0.3 * total)) corners.erase(corners.begin() + 1);
    for (std::size_t k = 1; k + 2 < corners.size();) {
        if (lengthOf(k) < std::min(90.0, 0.2 * total)) {
            corners.erase(corners.begin() + std::ptrdiff_t(lengthOf(k - 1) < lengthOf(k + 1) ? k : k + 1));
            keepCorners(line, corners);
        } else {
            ++k;
        }
    }
    if (corners.size() > 2 && lengthOf(corners.size() - 2) < 90) corners.erase(corners.end() - 2);
    std::vector<Part> parts;
    for (std::size_t k = 1; k < corners.size(); ++k) parts.push_back(partBetween(line, corners[k - 1], corners[k]));
    return parts;
}

// Whether the last part is a hook: short against the part before it, and turned back from it (after a 横 up, or
// down and to the left as in 横钩; after any other part up or up and to the left).
bool isHook(const Part& before, char wayBefore, const Part& last) {
    const double a = last.direction();
    if (last.length >= 0.8 * before.length || last.length >= 260) return false;
    if (wayBefore == 'H') {
        const bool hengGou = a > 104 && a < 175 && last.length < 0.65 * before.length && last.length < 200;
        return (a > -150 && a < -50) || hengGou;
    }
    return a > -180 && a < -55;
}

// The way a part goes: H 横 (right), T 提 (up and right), S 竖 (down), P 撇 (down and left), N 点/捺 (down and
// right), U any other way (up or up and left). A first part that goes down but ends bending to the left is a 撇;
// a later part going down and a little to the left is still a 竖 (the down stroke of 横折).
char wayOf(const Part& part, bool first) {
    const double a = part.direction();
    if (a > -30 && a <= 25) {
        if (a < -15 && part.length < 450) return 'T';
        return a > 8 && part.length >= 320 ? 'N' : 'H';  // a flat 捺 falls a little; a 横 rises
    }
    if (a > -85 && a <= -30) return 'T';
    if (a > 25 && a <= 66) return 'N';
    if (first && a > 66 && a <= 110) return part.endWay > 115 && part.bow > 0.06 * part.length ? 'P' : 'S';
    if (!first && a > 66 && a <= 118) return 'S';
    if (a > 110 || a <= -170) return 'P';
    return 'U';
}

// The ways of the parts in order, two parts in a row that go the same way counted once.
std::string waysOf(const std::vector<Part>& parts) {
    std::string ways;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const bool hook = k > 0 && k + 1 == parts.size() && isHook(parts[k - 1], ways.back(), parts[k]);
        const char way = hook ? 'G' : wayOf(parts[k], k == 0);
        if (ways.empty() || ways.back() != way) ways += way;
    }
    return ways;
}

struct Named {
    std::string_view ways;
    StrokeKind kind;
};

constexpr Named folded[] = {
    {"SP", StrokeKind::Pie}, {"NSG", StrokeKind::WanGou}, {"SNHG", StrokeKind::ShuWanGou},
    {"SNH", StrokeKind::ShuWan}, {"HS", StrokeKind::HengZhe}, {"HG", StrokeKind::HengGou}, {"SG", StrokeKind::ShuGou},
    {"PG", StrokeKind::WanGou}, {"NG", StrokeKind::XieGou}, {"HP", StrokeKind::HengPie},
    {"HSG", StrokeKind::HengZheGou}, {"HPG", StrokeKind::HengZheGou}, {"SHG", StrokeKind::ShuWanGou},
    {"PHG", StrokeKind::ShuWanGou}, {"NHG", StrokeKind::WoGou}, {"NHTG", StrokeKind::WoGou},
    {"HSHG", StrokeKind::HengZheWanGou}, {"HPHG", StrokeKind::HengZheWanGou}, {"ST", StrokeKind::ShuTi},
    {"PT", StrokeKind::PieZhe}, {"HST", StrokeKind::HengZheTi}, {"HPT", StrokeKind::HengZheTi},
    {"HSH", StrokeKind::HengZheWan}, {"HNG", StrokeKind::HengXieGou}, {"HPHP", StrokeKind::HengZheZhePie},
    {"HPNP", StrokeKind::HengZheZhePie}, {"SHSG", StrokeKind::ShuZheZheGou}, {"SHPG", StrokeKind::ShuZheZheGou},
    {"HPNG", StrokeKind::HengPieWanGou}, {"HPSG", StrokeKind::HengPieWanGou}, {"HSHSG", StrokeKind::HengZheZheZheGou},
    {"HSHPG", StrokeKind::HengZheZheZheGou}, {"SHP", StrokeKind::ShuZhePie}, {"HSHS", StrokeKind::HengZheZheZhe},
    {"SHS", StrokeKind::ShuZheZhe},
};

StrokeKind single(const Part& part, char way) {
    switch (way) {
    case 'H': return StrokeKind::Heng;
    case 'T': return StrokeKind::Ti;
    case 'S': return part.length < 240 && part.direction() >= 100 ? StrokeKind::Dian : StrokeKind::Shu;
    case 'P': return part.length < 130 ? StrokeKind::Dian : StrokeKind::Pie;
    case 'N': return part.length < 320 ? StrokeKind::Dian : StrokeKind::Na;
    default: return StrokeKind::Dian;
    }
}

// A stroke going down, then right. From a part leaning left (past 95°, or ending past 105°), or into a part that
// falls: 撇点 when the second part falls, 撇折 when it rises. From a 竖: 竖折 at a sharp corner; at a rounded one
// 竖弯, or 竖弯钩 when the 横 is long (the median line often stops short of that hook).
StrokeKind downThenRight(const Part& down, const Part& right) {
    const bool falls = right.direction() > 5;
    if (down.direction() >= 95 || down.endWay >= 105 || right.direction() > 25)
        return falls ? StrokeKind::PieDian : StrokeKind::PieZhe;
    if (right.cornerTurn > 60) return StrokeKind::ShuZhe;
    return right.length >= 250 ? StrokeKind::ShuWanGou : StrokeKind::ShuWan;
}

}  // namespace

QString strokeName(StrokeKind kind) {
    const std::u16string_view name = names[std::size_t(kind)];
    return QString::fromUtf16(name.data(), qsizetype(name.size()));
}

StrokeKind classifyStroke(const Polyline& median) {
    if (median.size() < 2) return StrokeKind::Dian;
    const std::vector<Part> parts = partsOf(median);
    const std::string ways = waysOf(parts);
    if (ways.size() == 1) {
        Part whole{parts.front().from, parts.back().to};
        for (const Part& part : parts) whole.length += part.length;
        return single(whole, ways.front());
    }
    if (ways == "SH" || ways == "PH" || ways == "PN" || ways == "SN") return downThenRight(parts.front(), parts.back());
    for (const Named& n : folded)
        if (n.ways == ways) return n.kind;
    if (ways.front() == 'N' && ways.back() == 'G') return StrokeKind::WoGou;
    switch (ways.front()) {
    case 'H': return StrokeKind::HengZhe;
    case 'S': return StrokeKind::ShuZhe;
    case 'P': return StrokeKind::PieZhe;
    case 'N': return StrokeKind::Na;
    case 'T': return StrokeKind::Ti;
    default: return StrokeKind::Dian;
    }
}

}  // namespace strokes

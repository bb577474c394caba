/*
 * Free functions that each paint one shape onto a QPainter, placed at a centre, base or area and
 * scaled by a size argument, for the scene painters to combine into lesson pictures. Every shape
 * function except sky sets the pen and brush it needs before drawing. None of them saves or
 * restores the painter, so a caller must set its own pen and brush after calling one. Some shapes
 * are built from others: sun and child draw their heads with face, and flower draws its head with
 * blossom.
 */
#include "Shapes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace pictures {

namespace {
// Angles below are in radians for std::cos and std::sin; Qt's arc and pie angles are in sixteenths
// of a degree instead.
constexpr double pi = 3.14159265358979323846;
}

// fillRect with a gradient ignores the painter's pen and brush, so sky leaves both as they were.
void sky(QPainter& p, const QRectF& area, QColor top, QColor bottom) {
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(area, g);
}

// The outline starts 20 below top on the left and ends exactly at top on the right, with control
// points at top − 20 and top + 30 for a gentle wave. It is then closed along the area's bottom
// edge, so everything under the curve is filled.
void ground(QPainter& p, const QRectF& area, double top, QColor color) {
    QPainterPath hill;
    hill.moveTo(area.left(), top + 20);
    hill.cubicTo(area.left() + area.width() * 0.3, top - 20, area.left() + area.width() * 0.7, top + 30, area.right(), top);
    hill.lineTo(area.bottomRight());
    hill.lineTo(area.bottomLeft());
    hill.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(hill);
}

// Every feature scales with r. For r = 40 the outline is 2.4 wide, and each eye sits 14 to the
// side and 6 above the centre with radii 4 × 5.2.
void face(QPainter& p, QPointF c, double r, QColor skin) {
    p.setPen(QPen(QColor(90, 60, 40), r * 0.06));
    p.setBrush(skin);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.15), r * 0.1, r * 0.13);
    p.drawEllipse(c + QPointF(r * 0.35, -r * 0.15), r * 0.1, r * 0.13);
    p.setBrush(QColor(255, 150, 150, 160));
    p.drawEllipse(c + QPointF(-r * 0.55, r * 0.2), r * 0.15, r * 0.1);
    p.drawEllipse(c + QPointF(r * 0.55, r * 0.2), r * 0.15, r * 0.1);
    p.setPen(QPen(QColor(160, 40, 40), r * 0.08, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The arc starts at 200° and runs 140° to 340°, the lower part of a rectangle centred 0.15r
    // below the face centre, which makes it a smile.
    p.drawArc(QRectF(c.x() - r * 0.4, c.y() - r * 0.2, r * 0.8, r * 0.7), 200 * 16, 140 * 16);
}

// Twelve rays 30° apart each run from 1.2r to 1.6r out from the centre. They are drawn before the
// disc, which never reaches them.
void sun(QPainter& p, QPointF c, double r, bool smiling) {
    p.setPen(QPen(QColor(255, 170, 0), r * 0.12, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const double a = i * pi / 6;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 1.2, c + QPointF(std::cos(a), std::sin(a)) * r * 1.6);
    }
    // A smiling sun reuses face in sun yellow, which also draws the outline; otherwise a plain
    // unoutlined disc is drawn.
    if (smiling) {
        face(p, c, r, QColor(255, 215, 0));
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 215, 0));
    p.drawEllipse(c, r, r);
}

// Three overlapping slightly translucent lobes. For s = 100, the side lobes sit 50 left and right
// with radii 45 × 32, and the middle lobe is raised 18 with radii 50 × 42.
void cloud(QPainter& p, QPointF c, double s) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(c + QPointF(-s * 0.5, 0), s * 0.45, s * 0.32);
    p.drawEllipse(c + QPointF(s * 0.5, 0), s * 0.45, s * 0.32);
    p.drawEllipse(c + QPointF(0, -s * 0.18), s * 0.5, s * 0.42);
}

// The stem rises h straight up from base, and the flower head has petal radius 0.16h. For h = 100
// the stem is 6 wide and the head radius is 16.
void flower(QPainter& p, QPointF base, double h, QColor petals) {
    const QPointF head = base - QPointF(0, h);
    p.setPen(QPen(QColor(40, 150, 40), h * 0.06));
    p.drawLine(base, head);
    blossom(p, head, h * 0.16, petals);
}

// Six petals sit 60° apart, each centred 1.1r from the head. Neighbouring centres are therefore
// also 1.1r apart, less than two petal radii (1.5r), so the petals overlap. The yellow centre is
// drawn last to cover their inner edges.
void blossom(QPainter& p, QPointF head, double r, QColor petals) {
    p.setPen(Qt::NoPen);
    p.setBrush(petals);
    for (int i = 0; i < 6; ++i) {
        const double a = i * pi / 3;
        p.drawEllipse(head + QPointF(std::cos(a), std::sin(a)) * r * 1.1, r * 0.75, r * 0.75);
    }
    p.setBrush(QColor(255, 220, 60));
    p.drawEllipse(head, r * 0.7, r * 0.7);
}

// Ten vertices 36° apart alternate between r and 0.45r. The first one points straight up at −π/2,
// giving a five-pointed star standing on two points.
void star(QPainter& p, QPointF c, double r, QColor color) {
    QPolygonF poly;
    for (int i = 0; i < 10; ++i) {
        const double a = -pi / 2 + i * pi / 5;
        const double rr = (i % 2 == 0) ? r : r * 0.45;
        poly << c + QPointF(std::cos(a), std::sin(a)) * rr;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(poly);
}

// The trunk is 0.14h wide and 0.55h tall. The top crown ellipse is centred 0.75h up with a
// vertical radius of 0.28h, so the tree reaches about 1.03h above base.
void tree(QPainter& p, QPointF base, double h) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 90, 50));
    p.drawRoundedRect(QRectF(base.x() - h * 0.07, base.y() - h * 0.55, h * 0.14, h * 0.55), 6, 6);
    p.setBrush(QColor(60, 170, 70));
    p.drawEllipse(base + QPointF(0, -h * 0.75), h * 0.32, h * 0.28);
    p.drawEllipse(base + QPointF(-h * 0.22, -h * 0.58), h * 0.22, h * 0.18);
    p.drawEllipse(base + QPointF(h * 0.22, -h * 0.58), h * 0.22, h * 0.18);
}

// Each tuft sits in the middle of its width / count slot, counted from x = 0. For width 360 and
// count 12 the tufts fall at x = 15, 45, …, 345. A count of zero or less draws nothing. Blade
// lengths are fixed pixels and do not follow width.
void grassTufts(QPainter& p, double y, double width, int count) {
    p.setPen(QPen(QColor(30, 140, 50), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i) {
        const double x = (i + 0.5) * width / count;
        p.drawLine(QPointF(x, y), QPointF(x - 6, y - 14));
        p.drawLine(QPointF(x, y), QPointF(x, y - 18));
        p.drawLine(QPointF(x, y), QPointF(x + 6, y - 14));
    }
}

void heart(QPainter& p, QPointF c, double s, QColor color) {
    QPainterPath path;
    path.moveTo(c + QPointF(0, s * 0.35));
    path.cubicTo(c + QPointF(-s * 0.9, -s * 0.2), c + QPointF(-s * 0.35, -s * 0.8), c + QPointF(0, -s * 0.3));
    path.cubicTo(c + QPointF(s * 0.35, -s * 0.8), c + QPointF(s * 0.9, -s * 0.2), c + QPointF(0, s * 0.35));
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(path);
}

// A translucent blue disc with a small white highlight at its upper left.
void bubble(QPainter& p, QPointF c, double r) {
    p.setPen(QPen(QColor(120, 180, 255), 2));
    p.setBrush(QColor(200, 230, 255, 120));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.35), r * 0.2, r * 0.2);
}

void water(QPainter& p, const QRectF& area, double top, QColor color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRect(QRectF(area.left(), top, area.width(), area.bottom() - top));
    p.setPen(QPen(color.lighter(135), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        // Wave rows start 25 below the surface and are spaced a sixth of the water's depth apart.
        const double y = top + 25 + i * (area.bottom() - top) / 6;
        // The horizontal offsets scatter as (i·97) modulo 60 % of the width. For width 360 that
        // modulus is 216, so the offsets are 0, 97, 194, 75, 172 and 53.
        const double x = area.left() + 20 + (i * 97) % static_cast<int>(area.width() * 0.6);
        // Each wave is two upper half-arcs, 40 wide, set side by side.
        p.drawArc(QRectF(x, y, 40, 14), 0, 180 * 16);
        p.drawArc(QRectF(x + 40, y, 40, 14), 0, 180 * 16);
    }
}

// The foot spans width centred on base and the peak sits height above it. The control points
// beside the peak share its y, so the two slopes meet in a rounded top.
void mountain(QPainter& p, QPointF base, double width, double height, QColor color, bool snowTop) {
    QPainterPath hill;
    const QPointF peak = base - QPointF(0, height);
    hill.moveTo(base - QPointF(width / 2, 0));
    hill.cubicTo(base - QPointF(width * 0.3, height * 0.5), peak - QPointF(width * 0.12, 0), peak);
    hill.cubicTo(peak + QPointF(width * 0.12, 0), base + QPointF(width * 0.3, -height * 0.5), base + QPointF(width / 2, 0));
    hill.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(hill);
    if (!snowTop) return;
    p.setBrush(Qt::white);
    // The snow cap is centred 0.08·height below the peak with a vertical radius of 0.1·height, so
    // it rises 0.02·height above the peak.
    p.drawEllipse(peak + QPointF(0, height * 0.08), width * 0.1, height * 0.1);
}

// The wall is s wide and 0.7s tall. The roof overhangs it by 0.15s on each side, overlaps its top
// by 0.02s and peaks 1.15s above base. The door is centred and the window sits to its right.
void house(QPainter& p, QPointF base, double s, QColor wall, QColor roof) {
    p.setPen(Qt::NoPen);
    p.setBrush(wall);
    p.drawRect(QRectF(base.x() - s / 2, base.y() - s * 0.7, s, s * 0.7));
    p.setBrush(roof);
    QPolygonF top;
    top << QPointF(base.x() - s * 0.65, base.y() - s * 0.68) << QPointF(base.x(), base.y() - s * 1.15)
        << QPointF(base.x() + s * 0.65, base.y() - s * 0.68);
    p.drawPolygon(top);
    p.setBrush(QColor(120, 80, 50));
    p.drawRect(QRectF(base.x() - s * 0.12, base.y() - s * 0.38, s * 0.24, s * 0.38));
    p.setBrush(QColor(170, 220, 255));
    p.drawRect(QRectF(base.x() + s * 0.2, base.y() - s * 0.55, s * 0.2, s * 0.18));
}

void boat(QPainter& p, QPointF c, double s, QColor hull) {
    QPainterPath body;
    body.moveTo(c + QPointF(-s, -s * 0.25));
    body.lineTo(c + QPointF(s, -s * 0.25));
    body.quadTo(c + QPointF(s * 0.7, s * 0.3), c + QPointF(0, s * 0.3));
    body.quadTo(c + QPointF(-s * 0.7, s * 0.3), c + QPointF(-s, -s * 0.25));
    p.setPen(Qt::NoPen);
    p.setBrush(hull);
    p.drawPath(body);
}

void lotusLeaf(QPainter& p, QPointF c, double r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 160, 70));
    // The pie starts at 100° and spans 340°, leaving a 20° notch around 12 o'clock. Its ellipse is
    // flattened to a vertical radius of 0.4r.
    p.drawPie(QRectF(c.x() - r, c.y() - r * 0.4, 2 * r, r * 0.8), 100 * 16, 340 * 16);
    p.setPen(QPen(QColor(40, 120, 50), 2));
    for (int i = 0; i < 5; ++i) {
        // Five veins 72° apart, turned by 0.4 rad, are scaled to 0.8r across and 0.32r down so
        // they stay inside the flattened leaf.
        const double a = i * 2 * pi / 5 + 0.4;
        p.drawLine(c, c + QPointF(std::cos(a) * r * 0.8, std::sin(a) * r * 0.32));
    }
}

void moonDisc(QPainter& p, QPointF c, double r, bool full) {
    p.setPen(Qt::NoPen);
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    if (!full) {
        QPainterPath bite;
        // Removing a circle of radius 0.95r, shifted 0.45r right and 0.35r up, leaves only a
        // sliver on the left.
        bite.addEllipse(c + QPointF(r * 0.45, -r * 0.35), r * 0.95, r * 0.95);
        disc = disc.subtracted(bite);
    }
    p.setBrush(QColor(255, 240, 160));
    p.drawPath(disc);
}

void snowflake(QPainter& p, QPointF c, double r) {
    // The pen width is 0.15r but never below 2, so any r under about 13.3 draws with width 2.
    p.setPen(QPen(Qt::white, std::max(2.0, r * 0.15), Qt::SolidLine, Qt::RoundCap));
    // Three lines through the centre at 0°, 60° and 120° give six arms, each r long.
    for (int i = 0; i < 3; ++i) {
        const double a = i * pi / 3;
        const QPointF d(std::cos(a) * r, std::sin(a) * r);
        p.drawLine(c - d, c + d);
    }
}

void raindrop(QPainter& p, QPointF tip, double s) {
    QPainterPath drop;
    drop.moveTo(tip);
    // The drop widens from its tip through control points 0.6s to the sides, and its round bottom
    // lies 1.6s below the tip.
    drop.cubicTo(tip + QPointF(s * 0.6, s), tip + QPointF(s * 0.6, s * 1.6), tip + QPointF(0, s * 1.6));
    drop.cubicTo(tip + QPointF(-s * 0.6, s * 1.6), tip + QPointF(-s * 0.6, s), tip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 140, 255));
    p.drawPath(drop);
}

void willow(QPainter& p, QPointF base, double h) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(130, 90, 50));
    p.drawRoundedRect(QRectF(base.x() - h * 0.05, base.y() - h * 0.7, h * 0.1, h * 0.7), 5, 5);
    p.setPen(QPen(QColor(110, 190, 60), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QPointF top = base - QPointF(0, h * 0.7);
    // Nine twigs, for i from −4 to 4, bow up to 0.12h above the trunk top and then hang down to
    // 0.35h + 0.02h·|i| below it. This makes the outer twigs longer, and the outermost reach
    // ±0.32h sideways.
    for (int i = -4; i <= 4; ++i) {
        QPainterPath twig;
        twig.moveTo(top);
        twig.quadTo(top + QPointF(i * h * 0.09, -h * 0.12), top + QPointF(i * h * 0.08, h * (0.35 + 0.02 * std::abs(i))));
        p.drawPath(twig);
    }
}

void lantern(QPainter& p, QPointF c, double s) {
    p.setPen(QPen(QColor(200, 150, 40), 3));
    p.drawLine(c - QPointF(0, s * 1.3), c - QPointF(0, s * 0.7));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 30, 40));
    p.drawEllipse(c, s, s * 0.8);
    p.setBrush(QColor(250, 200, 50));
    // The gold caps cover the top and bottom edges of the red body, from 0.72s to 0.9s off its
    // centre.
    p.drawRect(QRectF(c.x() - s * 0.4, c.y() - s * 0.9, s * 0.8, s * 0.18));
    p.drawRect(QRectF(c.x() - s * 0.4, c.y() + s * 0.72, s * 0.8, s * 0.18));
    p.setPen(QPen(QColor(250, 200, 50), 3));
    p.drawLine(c + QPointF(0, s * 0.9), c + QPointF(0, s * 1.4));
}

// The drawing order matters. Legs and arms come first, the body is painted over their inner ends,
// then the head, then the hair. Legs rise 0.3h from base, the body spans 0.26h to 0.62h, and the
// head spans 0.6h to 0.96h. The upper-half chord of the hair runs from 0.86h to 0.97h, covering
// the top of the head.
void child(QPainter& p, QPointF base, double h, QColor clothes) {
    const QColor skin(255, 210, 170);
    p.setPen(QPen(QColor(60, 60, 60), h * 0.06, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base + QPointF(-h * 0.08, 0), base + QPointF(-h * 0.06, -h * 0.3));
    p.drawLine(base + QPointF(h * 0.08, 0), base + QPointF(h * 0.06, -h * 0.3));
    p.setPen(QPen(skin, h * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base + QPointF(-h * 0.12, -h * 0.55), base + QPointF(-h * 0.25, -h * 0.38));
    p.drawLine(base + QPointF(h * 0.12, -h * 0.55), base + QPointF(h * 0.25, -h * 0.38));
    p.setPen(Qt::NoPen);
    p.setBrush(clothes);
    p.drawRoundedRect(QRectF(base.x() - h * 0.14, base.y() - h * 0.62, h * 0.28, h * 0.36), h * 0.06, h * 0.06);
    face(p, base - QPointF(0, h * 0.78), h * 0.18, skin);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 35, 30));
    p.drawChord(QRectF(base.x() - h * 0.18, base.y() - h * 0.97, h * 0.36, h * 0.22), 0, 180 * 16);
}

}  // namespace pictures

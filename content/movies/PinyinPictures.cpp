/*
 * Draws the named example pictures for the pinyin lessons. Each drawing is a plain function that
 * paints into a 100 by 100 unit box using small pen and brush helpers and shared shapes. A static
 * name-to-function table drives both the list of names and drawPinyinPicture, which maps the box
 * onto the caller's rectangle and restores the painter afterwards. Inside a drawing, later calls
 * paint over earlier ones, so the order of the calls sets which parts overlap.
 */
#include "PinyinPictures.h"

#include "Shapes.h"

#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <map>

namespace movies {

namespace {

// Every drawing works in a box of 100 by 100 units.
using Drawing = void (*)(QPainter&);

constexpr double kPi = 3.14159265358979323846;

// Sets a solid brush with no pen, for filled shapes without outlines. It replaces any pen set
// earlier.
void fill(QPainter& p, QColor colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
}

// Sets a round-capped pen with no brush, for lines and arcs. A shape drawn after it is hollow
// until fill is called again.
void outline(QPainter& p, QColor colour, double width) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

// Dark pupil of radius r with a white highlight at 35% of r, shifted up and left by 0.3 r.
void eye(QPainter& p, QPointF at, double r) {
    fill(p, QColor(30, 30, 30));
    p.drawEllipse(at, r, r);
    fill(p, Qt::white);
    p.drawEllipse(at + QPointF(-r * 0.3, -r * 0.3), r * 0.35, r * 0.35);
}

void polygon(QPainter& p, std::initializer_list<QPointF> points) { p.drawPolygon(QPolygonF(points)); }

// Builds a closed region from the bottom edge up to y, along four 25-unit humps whose control
// points sit 10 units above y, and back down to the bottom. The result is a band filled to the
// bottom of the box.
void wavesAt(QPainter& p, double y, QColor colour) {
    QPainterPath path;
    path.moveTo(0, 100);
    path.lineTo(0, y);
    for (int i = 0; i < 4; ++i) path.quadTo(i * 25 + 12.5, y - 10, (i + 1) * 25.0, y);
    path.lineTo(100, 100);
    path.closeSubpath();
    fill(p, colour);
    p.drawPath(path);
}

// Three bands, each lower and darker than the one before and drawn after it, so they stack into
// layered water.
void waves(QPainter& p) {
    wavesAt(p, 45, QColor(120, 190, 250));
    wavesAt(p, 62, QColor(60, 140, 230));
    wavesAt(p, 80, QColor(30, 100, 200));
}

// Hair is an ellipse plus a rectangle drawn behind the shared face. The chord drawn after the face
// covers its top as a fringe. Chord angles are in sixteenths of a degree, so 0 to 180*16 is the
// upper half.
void face(QPainter& p) {
    fill(p, QColor(60, 40, 30));
    p.drawEllipse(QPointF(50, 48), 36, 38);
    p.drawRect(QRectF(14, 48, 72, 40));
    pictures::face(p, QPointF(50, 52), 28, QColor(255, 220, 190));
    fill(p, QColor(60, 40, 30));
    p.drawChord(QRectF(22, 22, 56, 36), 0, 180 * 16);
}

// The grey pen outlines the body, neck and head. The first fill() after them clears that pen, so
// the beak and later parts have no outline.
void goose(QPainter& p) {
    fill(p, Qt::white);
    p.setPen(QPen(QColor(170, 170, 170), 1.5));
    p.drawEllipse(QRectF(22, 52, 60, 34));
    p.drawRoundedRect(QRectF(26, 22, 12, 44), 6, 6);
    p.drawEllipse(QPointF(32, 24), 10, 10);
    fill(p, QColor(255, 140, 0));
    polygon(p, {{22, 20}, {8, 26}, {22, 29}});
    fill(p, QColor(230, 100, 0));
    p.drawEllipse(QPointF(24, 17), 3, 3);
    eye(p, QPointF(33, 22), 2.2);
    wavesAt(p, 86, QColor(90, 170, 240));
}

// The head overlaps the body, and the wing ellipse is drawn after both. Water along the bottom
// covers the lower edge of the body.
void duck(QPainter& p) {
    fill(p, QColor(255, 215, 40));
    p.drawEllipse(QRectF(24, 46, 60, 38));
    p.drawEllipse(QPointF(36, 36), 18, 18);
    fill(p, QColor(255, 130, 0));
    p.drawEllipse(QRectF(8, 36, 18, 8));
    eye(p, QPointF(34, 31), 3);
    fill(p, QColor(240, 190, 20));
    p.drawEllipse(QRectF(48, 54, 26, 14));
    wavesAt(p, 84, QColor(90, 170, 240));
}

// One thirteen-point outline traces collar, sleeves and hem. Three buttons run down the middle, 15
// units apart.
void shirt(QPainter& p) {
    fill(p, QColor(240, 90, 110));
    polygon(p, {{30, 18}, {42, 14}, {50, 22}, {58, 14}, {70, 18}, {92, 36}, {80, 48}, {72, 40},
                {72, 88}, {28, 88}, {28, 40}, {20, 48}, {8, 36}});
    fill(p, QColor(255, 240, 120));
    for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(50, 40 + i * 15), 3, 3);
}

// The roof triangle is wider than the wall rectangle and overlaps its top edge.
void house(QPainter& p) {
    fill(p, QColor(250, 220, 160));
    p.drawRect(QRectF(22, 46, 56, 44));
    fill(p, QColor(220, 70, 60));
    polygon(p, {{12, 48}, {50, 14}, {88, 48}});
    fill(p, QColor(150, 90, 50));
    p.drawRect(QRectF(44, 64, 14, 26));
    fill(p, QColor(130, 200, 250));
    p.drawRect(QRectF(28, 54, 12, 12));
    p.drawRect(QRectF(62, 54, 12, 12));
}

void cloud(QPainter& p) { pictures::cloud(p, QPointF(50, 52), 48); }

// Three grey ellipses form the cloud. Six slanted strokes, 12 units apart, alternate between
// starting at y 60 and y 72 (i % 2) so the rain looks staggered.
void rain(QPainter& p) {
    fill(p, QColor(170, 180, 200));
    p.drawEllipse(QPointF(30, 36), 20, 15);
    p.drawEllipse(QPointF(68, 36), 20, 15);
    p.drawEllipse(QPointF(50, 26), 24, 20);
    outline(p, QColor(40, 120, 230), 3);
    for (int i = 0; i < 6; ++i) {
        const double x = 20 + i * 12;
        const double y = 60 + (i % 2) * 12;
        p.drawLine(QPointF(x, y), QPointF(x - 4, y + 12));
    }
}

// pear selects a tall two-ellipse shape and lifts the stem and leaf. The apple stem runs from
// (50,28) to (52,16) with its leaf at y 16; the pear stem runs from (50,20) to (52,10) with its
// leaf at y 8.
void fruit(QPainter& p, QColor skin, bool pear) {
    fill(p, skin);
    if (pear) {
        p.drawEllipse(QPointF(50, 64), 28, 26);
        p.drawEllipse(QPointF(50, 38), 17, 20);
    } else {
        p.drawEllipse(QPointF(40, 58), 26, 28);
        p.drawEllipse(QPointF(60, 58), 26, 28);
    }
    outline(p, QColor(120, 70, 30), 4);
    p.drawLine(QPointF(50, 28 - (pear ? 8 : 0)), QPointF(52, 16 - (pear ? 6 : 0)));
    fill(p, QColor(70, 170, 60));
    p.drawEllipse(QRectF(54, pear ? 8 : 16, 18, 9));
}

void apple(QPainter& p) { fruit(p, QColor(230, 50, 50), false); }
void pear(QPainter& p) { fruit(p, QColor(220, 220, 80), true); }

// A 2 by 2 grid. Column i % 2 and row i / 2 give offsets of 4 or 52, and scaling by 0.44 shrinks
// each 100-unit apple to 44 units. save and restore undo each cell's transform.
void apples(QPainter& p) {
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(4 + (i % 2) * 48, 4 + (i / 2) * 48);
        p.scale(0.44, 0.44);
        apple(p);
        p.restore();
    }
}

void hat(QPainter& p) {
    fill(p, QColor(60, 120, 220));
    p.drawEllipse(QRectF(8, 58, 84, 22));
    // Crown as the upper half of a tall ellipse, drawn over the brim, then a band across its base.
    p.drawChord(QRectF(26, 22, 48, 70), 0, 180 * 16);
    fill(p, QColor(250, 210, 60));
    p.drawRect(QRectF(26, 50, 48, 8));
}

// The stick is drawn first, so the blades cover its top.
void pinwheel(QPainter& p) {
    outline(p, QColor(140, 90, 50), 4);
    p.drawLine(QPointF(50, 45), QPointF(50, 96));
    const QColor colours[] = {QColor(240, 80, 80), QColor(250, 200, 40), QColor(70, 170, 240), QColor(90, 200, 90)};
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(50, 42);
        // Each blade is the same triangle, rotated a further 90° about the hub at (50,42).
        p.rotate(i * 90);
        fill(p, colours[i]);
        polygon(p, {{0, 0}, {0, -34}, {24, -12}});
        p.restore();
    }
    fill(p, Qt::white);
    p.drawEllipse(QPointF(50, 42), 4, 4);
}

void egg(QPainter& p) {
    fill(p, QColor(250, 240, 220));
    p.setPen(QPen(QColor(200, 170, 130), 2));
    // The egg's outline pen stays active until the next fill() call clears it.
    p.drawEllipse(QRectF(28, 14, 44, 62));
    fill(p, QColor(200, 140, 80));
    p.drawEllipse(QRectF(10, 76, 80, 14));
}

void rabbit(QPainter& p) {
    fill(p, Qt::white);
    p.setPen(QPen(QColor(190, 190, 200), 1.5));
    // Ears are drawn before the head, so the head covers their lower ends. The pink inner ears
    // come after so they sit on top.
    p.drawEllipse(QRectF(30, 6, 13, 40));
    p.drawEllipse(QRectF(57, 6, 13, 40));
    p.drawEllipse(QPointF(50, 58), 28, 26);
    fill(p, QColor(255, 170, 190));
    p.drawEllipse(QRectF(34, 12, 5, 28));
    p.drawEllipse(QRectF(61, 12, 5, 28));
    p.drawEllipse(QPointF(50, 64), 4, 3);
    eye(p, QPointF(40, 54), 3.5);
    eye(p, QPointF(60, 54), 3.5);
}

void bird(QPainter& p) {
    outline(p, QColor(140, 90, 50), 4);
    p.drawLine(QPointF(5, 82), QPointF(95, 82));
    fill(p, QColor(90, 160, 240));
    p.drawEllipse(QRectF(24, 40, 52, 38));
    p.drawEllipse(QPointF(66, 40), 16, 16);
    // The tail triangle points back from the body, and the wing ellipse is drawn over the body.
    polygon(p, {{26, 56}, {6, 46}, {10, 64}});
    fill(p, QColor(60, 120, 210));
    p.drawEllipse(QRectF(34, 52, 26, 14));
    fill(p, QColor(255, 170, 0));
    polygon(p, {{80, 38}, {94, 42}, {80, 46}});
    eye(p, QPointF(70, 36), 3);
}

void chick(QPainter& p) {
    fill(p, QColor(255, 220, 60));
    p.drawEllipse(QPointF(50, 62), 28, 24);
    p.drawEllipse(QPointF(50, 32), 18, 18);
    fill(p, QColor(255, 140, 0));
    polygon(p, {{46, 36}, {54, 36}, {50, 44}});
    outline(p, QColor(255, 140, 0), 3);
    p.drawLine(QPointF(42, 84), QPointF(40, 94));
    p.drawLine(QPointF(58, 84), QPointF(60, 94));
    eye(p, QPointF(43, 29), 2.5);
    eye(p, QPointF(57, 29), 2.5);
}

// The tail is drawn first, so the head covers where it joins. The translucent water is drawn last,
// over everything.
void tadpole(QPainter& p) {
    QPainterPath tail;
    tail.moveTo(58, 52);
    tail.cubicTo(72, 36, 80, 70, 96, 50);
    outline(p, QColor(30, 30, 40), 6);
    p.drawPath(tail);
    fill(p, QColor(30, 30, 40));
    p.drawEllipse(QPointF(42, 52), 22, 18);
    eye(p, QPointF(32, 46), 4);
    wavesAt(p, 90, QColor(120, 190, 250, 160));
}

void flower(QPainter& p) { pictures::flower(p, QPointF(50, 96), 70, QColor(240, 70, 100)); }

void garden(QPainter& p) {
    pictures::flower(p, QPointF(22, 96), 44, QColor(250, 120, 180));
    pictures::flower(p, QPointF(50, 96), 62, QColor(240, 70, 70));
    pictures::flower(p, QPointF(78, 96), 48, QColor(160, 110, 240));
}

// The string is drawn first, then covered by the balloon and its small knot triangle. A
// translucent white ellipse adds the shine.
void balloon(QPainter& p) {
    outline(p, QColor(90, 90, 90), 1.5);
    p.drawLine(QPointF(50, 66), QPointF(46, 98));
    fill(p, QColor(240, 60, 90));
    p.drawEllipse(QRectF(26, 8, 48, 58));
    polygon(p, {{46, 70}, {50, 64}, {54, 70}});
    fill(p, QColor(255, 255, 255, 140));
    p.drawEllipse(QRectF(36, 18, 10, 16));
}

void melon(QPainter& p) {
    fill(p, QColor(60, 160, 60));
    p.drawEllipse(QPointF(50, 54), 40, 36);
    outline(p, QColor(20, 100, 30), 4);
    // Five stripes centred 14 units apart. Arc angles are in sixteenths of a degree, so i * 20
    // tilts each stripe by 1.25° per step, and every arc spans 180°.
    for (int i = -2; i <= 2; ++i) p.drawArc(QRectF(50 - 10 + i * 14, 18, 20, 72), 90 * 16 - i * 20, 180 * 16);
    outline(p, QColor(120, 80, 40), 3);
    p.drawLine(QPointF(50, 18), QPointF(54, 10));
}

void table(QPainter& p) {
    fill(p, QColor(190, 130, 70));
    p.drawRect(QRectF(10, 40, 80, 10));
    p.drawRect(QRectF(16, 50, 7, 42));
    p.drawRect(QRectF(77, 50, 7, 42));
    fill(p, QColor(240, 80, 80));
    p.drawEllipse(QPointF(40, 32), 8, 8);
    fill(p, QColor(250, 250, 250));
    p.drawRect(QRectF(54, 26, 18, 14));
}

// The water is drawn first, so the hull at y 64 to 80 sits over the wave tops. Two sails flank the
// mast.
void boat(QPainter& p) {
    wavesAt(p, 76, QColor(80, 160, 240));
    fill(p, QColor(200, 90, 50));
    polygon(p, {{12, 64}, {88, 64}, {76, 80}, {24, 80}});
    outline(p, QColor(110, 70, 40), 3);
    p.drawLine(QPointF(50, 64), QPointF(50, 14));
    fill(p, QColor(255, 250, 240));
    polygon(p, {{52, 16}, {82, 58}, {52, 58}});
    fill(p, QColor(250, 200, 60));
    polygon(p, {{48, 22}, {48, 58}, {24, 58}});
}

void tree(QPainter& p) { pictures::tree(p, QPointF(50, 96), 90); }

// Arms and legs are thick round-capped lines. The shared face is drawn last so the head sits above
// the body.
void person(QPainter& p) {
    fill(p, QColor(70, 150, 230));
    p.drawRoundedRect(QRectF(30, 52, 40, 34), 10, 10);
    outline(p, QColor(255, 210, 180), 7);
    p.drawLine(QPointF(32, 58), QPointF(18, 74));
    p.drawLine(QPointF(68, 58), QPointF(82, 74));
    outline(p, QColor(60, 60, 90), 8);
    p.drawLine(QPointF(42, 88), QPointF(40, 98));
    p.drawLine(QPointF(58, 88), QPointF(60, 98));
    pictures::face(p, QPointF(50, 30), 20, QColor(255, 220, 190));
}

void ball(QPainter& p) {
    fill(p, Qt::white);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.drawEllipse(QPointF(50, 52), 38, 38);
    fill(p, QColor(40, 40, 40));
    QPolygonF pentagon;
    for (int i = 0; i < 5; ++i)
        pentagon << QPointF(50 + 13 * std::cos(-kPi / 2 + i * 2 * kPi / 5), 52 + 13 * std::sin(-kPi / 2 + i * 2 * kPi / 5));
    p.drawPolygon(pentagon);
    outline(p, QColor(40, 40, 40), 2);
    // Each seam runs from a corner to 2.6 times its distance from the centre, 33.8 units out,
    // which stays inside the 38-unit ball.
    for (const QPointF& corner : pentagon) p.drawLine(corner, QPointF(50, 52) + (corner - QPointF(50, 52)) * 2.6);
}

void grass(QPainter& p) {
    fill(p, QColor(110, 200, 90));
    p.drawRect(QRectF(0, 70, 100, 30));
    outline(p, QColor(40, 150, 50), 3);
    // Twelve tufts 8.5 units apart. Each has a left blade and a right blade whose heights cycle
    // with i % 3 and i % 4, so neighbours differ.
    for (int i = 0; i < 12; ++i) {
        const double x = 4 + i * 8.5;
        p.drawLine(QPointF(x, 72), QPointF(x - 4, 48 + (i % 3) * 6));
        p.drawLine(QPointF(x, 72), QPointF(x + 3, 44 + (i % 4) * 5));
    }
}

void umbrella(QPainter& p) {
    fill(p, QColor(240, 90, 60));
    // The upper half of the ellipse is the canopy, and the 60° to 120° pie over it paints the
    // middle panel. The handle ends in a hook, which is the lower half of a small circle.
    p.drawChord(QRectF(8, 14, 84, 70), 0, 180 * 16);
    fill(p, QColor(250, 200, 60));
    p.drawPie(QRectF(8, 14, 84, 70), 60 * 16, 60 * 16);
    outline(p, QColor(90, 60, 40), 4);
    p.drawLine(QPointF(50, 49), QPointF(50, 86));
    p.drawArc(QRectF(50, 80, 12, 12), 180 * 16, 180 * 16);
}

// The leg runs straight down. Two quadratic curves round out the heel and toe, and the path closes
// back up the back of the leg. White bands mark the cuff and a stripe.
void sock(QPainter& p) {
    QPainterPath path;
    path.moveTo(36, 10);
    path.lineTo(64, 10);
    path.lineTo(64, 58);
    path.quadTo(92, 62, 88, 80);
    path.quadTo(84, 94, 60, 90);
    path.lineTo(42, 84);
    path.quadTo(30, 78, 36, 60);
    path.closeSubpath();
    fill(p, QColor(120, 170, 250));
    p.drawPath(path);
    fill(p, QColor(250, 250, 250));
    p.drawRect(QRectF(36, 10, 28, 10));
    p.drawRect(QRectF(36, 36, 28, 6));
}

void mountain(QPainter& p) {
    fill(p, QColor(110, 170, 110));
    // The darker right peak is drawn second, so it overlaps the first. The snow cap is a small
    // triangle at the first peak's tip.
    polygon(p, {{0, 92}, {36, 24}, {72, 92}});
    fill(p, QColor(80, 140, 90));
    polygon(p, {{30, 92}, {68, 36}, {100, 92}});
    fill(p, Qt::white);
    polygon(p, {{28, 39}, {36, 24}, {44, 39}});
}

void door(QPainter& p) {
    fill(p, QColor(200, 60, 50));
    p.drawRoundedRect(QRectF(24, 10, 52, 84), 6, 6);
    outline(p, QColor(150, 40, 30), 2);
    // A centre line splits the door into two leaves, each with a round knob.
    p.drawLine(QPointF(50, 12), QPointF(50, 92));
    fill(p, QColor(250, 200, 60));
    p.drawEllipse(QPointF(44, 54), 4, 4);
    p.drawEllipse(QPointF(56, 54), 4, 4);
}

void heart(QPainter& p) { pictures::heart(p, QPointF(50, 55), 56, QColor(240, 60, 100)); }

void car(QPainter& p) {
    fill(p, QColor(240, 80, 70));
    p.drawRoundedRect(QRectF(6, 44, 88, 26), 8, 8);
    p.drawRoundedRect(QRectF(24, 24, 50, 28), 10, 10);
    fill(p, QColor(180, 225, 255));
    p.drawRect(QRectF(30, 30, 17, 14));
    p.drawRect(QRectF(52, 30, 17, 14));
    fill(p, QColor(40, 40, 40));
    p.drawEllipse(QPointF(28, 72), 11, 11);
    p.drawEllipse(QPointF(72, 72), 11, 11);
    fill(p, QColor(200, 200, 200));
    p.drawEllipse(QPointF(28, 72), 4, 4);
    p.drawEllipse(QPointF(72, 72), 4, 4);
}

void cup(QPainter& p) {
    outline(p, QColor(70, 140, 220), 7);
    // The handle is a right half-arc drawn before the body, so the body covers its inner ends.
    p.drawArc(QRectF(62, 34, 24, 30), -90 * 16, 180 * 16);
    fill(p, QColor(70, 140, 220));
    p.drawRoundedRect(QRectF(22, 24, 46, 62), 8, 8);
    fill(p, QColor(255, 255, 255, 170));
    p.drawEllipse(QPointF(45, 52), 8, 8);
}

void drop(QPainter& p) {
    QPainterPath path;
    path.moveTo(50, 8);
    path.cubicTo(62, 34, 80, 50, 80, 66);
    // The sweep starts at the right end of the circle, (80,66). A negative sweep runs clockwise on
    // screen, through the bottom, to (20,66), so the drop has a round base. The second curve
    // closes it back to the tip.
    path.arcTo(QRectF(20, 36, 60, 60), 0, -180);
    path.cubicTo(20, 50, 38, 34, 50, 8);
    fill(p, QColor(80, 170, 250));
    p.drawPath(path);
    fill(p, QColor(255, 255, 255, 170));
    p.drawEllipse(QRectF(34, 56, 8, 14));
}

void cat(QPainter& p) {
    fill(p, QColor(250, 170, 70));
    polygon(p, {{20, 40}, {26, 10}, {44, 30}});
    polygon(p, {{80, 40}, {74, 10}, {56, 30}});
    p.drawEllipse(QPointF(50, 52), 34, 30);
    eye(p, QPointF(38, 48), 4);
    eye(p, QPointF(62, 48), 4);
    fill(p, QColor(240, 110, 120));
    polygon(p, {{46, 58}, {54, 58}, {50, 63}});
    outline(p, QColor(90, 60, 40), 1.5);
    // Three whiskers per side; side (-1 or 1) mirrors them about x 50.
    for (int side : {-1, 1})
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(50 + side * 10, 62), QPointF(50 + side * 32, 56 + i * 6));
}

void snow(QPainter& p) {
    outline(p, QColor(70, 150, 240), 5);
    for (int i = 0; i < 6; ++i) {
        // Six arms 60° apart, each 40 units long from the centre.
        const QPointF tip(50 + 40 * std::cos(i * kPi / 3), 50 + 40 * std::sin(i * kPi / 3));
        p.drawLine(QPointF(50, 50), tip);
        const QPointF mid = QPointF(50, 50) + (tip - QPointF(50, 50)) * 0.6;
        for (int side : {-1, 1}) {
            // Each arm has two 12-unit branches at 60% of its length, angled 45° to either side of
            // the arm.
            const double a = i * kPi / 3 + side * kPi / 4;
            p.drawLine(mid, mid + QPointF(12 * std::cos(a), 12 * std::sin(a)));
        }
    }
}

void ears(QPainter& p) {
    fill(p, QColor(255, 200, 170));
    p.drawEllipse(QPointF(16, 52), 10, 16);
    p.drawEllipse(QPointF(84, 52), 10, 16);
    fill(p, QColor(240, 160, 140));
    p.drawEllipse(QPointF(16, 52), 5, 9);
    p.drawEllipse(QPointF(84, 52), 5, 9);
    pictures::face(p, QPointF(50, 52), 34, QColor(255, 220, 190));
}

void sun(QPainter& p) { pictures::sun(p, QPointF(50, 50), 28, true); }

void kite(QPainter& p) {
    QPainterPath tail;
    tail.moveTo(50, 78);
    tail.cubicTo(40, 88, 62, 92, 52, 100);
    outline(p, QColor(90, 90, 90), 2);
    p.drawPath(tail);
    fill(p, QColor(240, 70, 90));
    polygon(p, {{50, 6}, {80, 36}, {50, 78}, {20, 36}});
    fill(p, QColor(250, 210, 50));
    polygon(p, {{50, 6}, {80, 36}, {50, 36}});
    polygon(p, {{50, 36}, {20, 36}, {50, 78}});
}

void clock(QPainter& p) {
    fill(p, QColor(250, 250, 240));
    p.setPen(QPen(QColor(230, 120, 40), 6));
    p.drawEllipse(QPointF(50, 50), 40, 40);
    fill(p, QColor(60, 60, 60));
    for (int i = 0; i < 12; ++i)
        p.drawEllipse(QPointF(50 + 32 * std::cos(i * kPi / 6), 50 + 32 * std::sin(i * kPi / 6)), 2, 2);
    outline(p, QColor(40, 40, 40), 4);
    // The hour and minute hands are fixed lines; the picture does not show a real time.
    p.drawLine(QPointF(50, 50), QPointF(50, 26));
    p.drawLine(QPointF(50, 50), QPointF(66, 58));
}

void star(QPainter& p) {
    pictures::star(p, QPointF(50, 52), 44, QColor(255, 210, 40));
    pictures::star(p, QPointF(16, 18), 10, QColor(255, 240, 150));
    pictures::star(p, QPointF(86, 16), 8, QColor(255, 240, 150));
}

void spider(QPainter& p) {
    outline(p, QColor(150, 150, 150), 1.5);
    p.drawLine(QPointF(50, 0), QPointF(50, 40));
    outline(p, QColor(40, 40, 40), 3);
    for (int side : {-1, 1})
        for (int i = 0; i < 4; ++i) {
            // Four legs per side. The knees sit 30 units out at y 32, 42, 52 and 62, and each
            // lower leg angles outward and down. The thread and legs are drawn before the body so
            // the body covers their inner ends.
            const QPointF knee(50 + side * 30, 44 + i * 10 - 12);
            p.drawLine(QPointF(50, 56), knee);
            p.drawLine(knee, knee + QPointF(side * 10, 14));
        }
    fill(p, QColor(60, 60, 70));
    p.drawEllipse(QPointF(50, 58), 16, 18);
    p.drawEllipse(QPointF(50, 40), 10, 9);
    eye(p, QPointF(46, 39), 2.5);
    eye(p, QPointF(54, 39), 2.5);
}

void ruler(QPainter& p) {
    // The whole ruler is drawn about its centre, tilted 20°, so its coordinates are centred on
    // zero. The restore at the end undoes this for later drawings.
    p.save();
    p.translate(50, 50);
    p.rotate(-20);
    fill(p, QColor(250, 210, 80));
    p.drawRect(QRectF(-46, -12, 92, 24));
    outline(p, QColor(90, 60, 20), 2);
    for (int i = 0; i <= 16; ++i) {
        const double x = -42 + i * 5.25;
        // Seventeen ticks 5.25 units apart from -42 to 42. Every fourth tick reaches y 0, and the
        // rest stop at -5.
        p.drawLine(QPointF(x, -12), QPointF(x, i % 4 == 0 ? 0 : -5));
    }
    p.restore();
}

void stone(QPainter& p) {
    fill(p, QColor(150, 150, 160));
    p.drawEllipse(QRectF(8, 44, 60, 44));
    fill(p, QColor(120, 120, 130));
    p.drawEllipse(QRectF(50, 56, 42, 32));
    fill(p, QColor(255, 255, 255, 90));
    p.drawEllipse(QRectF(20, 52, 16, 8));
}

void grapes(QPainter& p) {
    outline(p, QColor(100, 70, 30), 4);
    p.drawLine(QPointF(50, 20), QPointF(56, 6));
    fill(p, QColor(70, 170, 60));
    p.drawEllipse(QRectF(56, 8, 22, 12));
    fill(p, QColor(130, 60, 170));
    // The row counts narrow toward the bottom. (i - (n - 1) / 2) * 15 centres each row on x 50;
    // for example, the 4-grape row sits at 27.5, 42.5, 57.5 and 72.5.
    const int rows[] = {4, 3, 3, 2, 1};
    for (int r = 0; r < 5; ++r)
        for (int i = 0; i < rows[r]; ++i)
            p.drawEllipse(QPointF(50 + (i - (rows[r] - 1) / 2.0) * 15, 28 + r * 14), 8, 8);
}

void hedgehog(QPainter& p) {
    fill(p, QColor(120, 80, 50));
    // Eleven spikes on angles pi to 2 pi. With y pointing down, that sweep is the upper half, from
    // the left through the top to the right. Bases lie on a 32 by 30 ellipse and tips on a 46 by
    // 44 one.
    for (int i = 0; i <= 10; ++i) {
        const double a = kPi + i * kPi / 10;
        const QPointF base(52 + 32 * std::cos(a), 72 + 30 * std::sin(a));
        const QPointF tip(52 + 46 * std::cos(a), 72 + 44 * std::sin(a));
        polygon(p, {base + QPointF(-5, 0), tip, base + QPointF(5, 0)});
    }
    // The body chord is drawn after the spikes and covers their bases; the face goes over its left
    // side.
    p.drawChord(QRectF(20, 42, 64, 60), 0, 180 * 16);
    fill(p, QColor(240, 200, 160));
    p.drawEllipse(QRectF(6, 58, 34, 20));
    fill(p, QColor(40, 30, 30));
    p.drawEllipse(QPointF(8, 66), 3, 3);
    eye(p, QPointF(24, 64), 2.5);
}

void fish(QPainter& p) {
    fill(p, QColor(250, 140, 40));
    polygon(p, {{70, 50}, {94, 30}, {94, 70}});
    p.drawEllipse(QRectF(10, 30, 66, 40));
    fill(p, QColor(255, 200, 120));
    p.drawEllipse(QRectF(30, 42, 18, 12));
    eye(p, QPointF(24, 46), 4);
    // Bubbles near the mouth use their own pen and a translucent brush set directly, not the
    // helpers.
    p.setPen(QPen(QColor(150, 200, 255), 2));
    p.setBrush(QColor(210, 235, 255, 160));
    p.drawEllipse(QPointF(10, 22), 4, 4);
    p.drawEllipse(QPointF(16, 10), 3, 3);
}

void leaf(QPainter& p) {
    QPainterPath path;
    path.moveTo(14, 86);
    // Two cubic curves meet at the tip and return to the stem end, making a closed pointed leaf.
    // The midrib and three pairs of veins are drawn over it.
    path.cubicTo(10, 30, 50, 10, 88, 12);
    path.cubicTo(90, 50, 70, 90, 14, 86);
    fill(p, QColor(80, 180, 70));
    p.drawPath(path);
    outline(p, QColor(40, 120, 40), 3);
    p.drawLine(QPointF(8, 92), QPointF(80, 20));
    for (int i = 1; i < 4; ++i) {
        const QPointF at(14 + i * 16, 86 - i * 16);
        p.drawLine(at, at + QPointF(4, -18));
        p.drawLine(at, at + QPointF(18, -4));
    }
}

void moon(QPainter& p) {
    QPainterPath disc;
    disc.addEllipse(QPointF(48, 50), 36, 36);
    QPainterPath bite;
    bite.addEllipse(QPointF(66, 40), 32, 32);
    fill(p, QColor(255, 220, 80));
    // The crescent is the disc minus an offset circle, filled as one path.
    p.drawPath(disc.subtracted(bite));
    pictures::star(p, QPointF(78, 78), 8, QColor(255, 240, 150));
}

void notes(QPainter& p) {
    fill(p, QColor(120, 80, 220));
    p.drawEllipse(QPointF(26, 76), 12, 9);
    p.drawEllipse(QPointF(70, 66), 12, 9);
    p.drawRect(QRectF(35, 20, 5, 56));
    p.drawRect(QRectF(79, 10, 5, 56));
    // The beam is a slanted quadrilateral joining the tops of the two stems.
    polygon(p, {{35, 20}, {84, 10}, {84, 22}, {35, 32}});
}

void cherries(QPainter& p) {
    outline(p, QColor(70, 140, 50), 3);
    // Both stems meet at (56,14) under the leaf, and the fruits are drawn over their lower ends.
    p.drawLine(QPointF(32, 66), QPointF(56, 14));
    p.drawLine(QPointF(70, 70), QPointF(56, 14));
    fill(p, QColor(80, 180, 70));
    p.drawEllipse(QRectF(56, 8, 24, 12));
    fill(p, QColor(220, 30, 50));
    p.drawEllipse(QPointF(30, 72), 16, 16);
    p.drawEllipse(QPointF(70, 74), 16, 16);
    fill(p, QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(24, 66), 4, 4);
    p.drawEllipse(QPointF(64, 68), 4, 4);
}

const std::map<QString, Drawing>& drawings() {
    // Built once on the first call and shared afterwards. Map keys sort by QString order, so
    // iteration is alphabetical.
    static const std::map<QString, Drawing> all{
        {QStringLiteral("apple"), apple},       {QStringLiteral("apples"), apples},   {QStringLiteral("ball"), ball},
        {QStringLiteral("balloon"), balloon},   {QStringLiteral("bird"), bird},       {QStringLiteral("boat"), boat},
        {QStringLiteral("car"), car},           {QStringLiteral("cat"), cat},         {QStringLiteral("cherries"), cherries},
        {QStringLiteral("chick"), chick},       {QStringLiteral("clock"), clock},     {QStringLiteral("cloud"), cloud},
        {QStringLiteral("cup"), cup},           {QStringLiteral("door"), door},       {QStringLiteral("drop"), drop},
        {QStringLiteral("duck"), duck},         {QStringLiteral("ears"), ears},       {QStringLiteral("egg"), egg},
        {QStringLiteral("face"), face},         {QStringLiteral("fish"), fish},       {QStringLiteral("flower"), flower},
        {QStringLiteral("garden"), garden},     {QStringLiteral("goose"), goose},     {QStringLiteral("grapes"), grapes},
        {QStringLiteral("grass"), grass},       {QStringLiteral("hat"), hat},         {QStringLiteral("heart"), heart},
        {QStringLiteral("hedgehog"), hedgehog}, {QStringLiteral("house"), house},     {QStringLiteral("kite"), kite},
        {QStringLiteral("leaf"), leaf},         {QStringLiteral("melon"), melon},     {QStringLiteral("moon"), moon},
        {QStringLiteral("mountain"), mountain}, {QStringLiteral("notes"), notes},     {QStringLiteral("pear"), pear},
        {QStringLiteral("person"), person},     {QStringLiteral("pinwheel"), pinwheel}, {QStringLiteral("rabbit"), rabbit},
        {QStringLiteral("rain"), rain},         {QStringLiteral("ruler"), ruler},     {QStringLiteral("shirt"), shirt},
        {QStringLiteral("snow"), snow},         {QStringLiteral("sock"), sock},       {QStringLiteral("spider"), spider},
        {QStringLiteral("star"), star},         {QStringLiteral("stone"), stone},     {QStringLiteral("sun"), sun},
        {QStringLiteral("table"), table},       {QStringLiteral("tadpole"), tadpole}, {QStringLiteral("tree"), tree},
        {QStringLiteral("umbrella"), umbrella}, {QStringLiteral("waves"), waves},
    };
    return all;
}

}  // namespace

QStringList pinyinPictureNames() {
    QStringList names;
    // The names come out in map order, sorted as QString compares them.
    for (const auto& [name, drawing] : drawings()) names << name;
    return names;
}

bool drawPinyinPicture(QPainter& painter, const QString& name, const QRectF& area) {
    const auto found = drawings().find(name);
    // An unknown name draws nothing and returns false.
    if (found == drawings().end()) return false;
    painter.save();
    painter.translate(area.topLeft());
    // Maps the 100-unit box onto area, and a non-square area stretches the drawing: 200 by 150
    // gives scales of 2 and 1.5.
    painter.scale(area.width() / 100.0, area.height() / 100.0);
    found->second(painter);
    // Drawings leave their own pen, brush and transforms set; restoring here hands the caller back
    // the painter as it was.
    painter.restore();
    return true;
}

}  // namespace movies

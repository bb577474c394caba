/*
 * Draws each animal with QPainter from ellipses, polygons and stroked paths placed at multiples of
 * s from the centre c, so changing s scales the whole figure about c. Two file-local helpers, eye
 * and beak, draw parts that several animals share. Parts are painted in call order, with later
 * ones covering earlier ones, which is how legs and ears tuck behind bodies and wings sit on them.
 * Every function sets pen and brush; all but fish leave them changed, while fish saves and
 * restores the painter around its transform.
 */
#include "Creatures.h"

#include "Shapes.h"

#include <QPainterPath>
#include <QPolygonF>

namespace pictures {

namespace {

// Switches the pen off and the brush to black, so a caller that draws more parts afterwards must
// set its own brush again.
void eye(QPainter& p, QPointF at, double r) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(at, r, r);
}

void beak(QPainter& p, QPointF root, double length, double height, QColor color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    QPolygonF shape;
    // An upright base, height tall and centred on root, with its point length to the right, so
    // every beak faces right. In bird with s = 20 the root is c + (25, -10.4), the base is 5 tall
    // and the tip is 8 further right.
    shape << root + QPointF(0, -height / 2) << root + QPointF(length, 0) << root + QPointF(0, height / 2);
    p.drawPolygon(shape);
}

}  // namespace

void bird(QPainter& p, QPointF c, double s, QColor body) {
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(c, s, s * 0.8);
    p.drawEllipse(c + QPointF(s * 0.8, -s * 0.6), s * 0.5, s * 0.5);
    beak(p, c + QPointF(s * 1.25, -s * 0.52), s * 0.4, s * 0.25, QColor(255, 150, 0));
    eye(p, c + QPointF(s * 0.95, -s * 0.7), s * 0.08);
    // The wing needs its brush set again because eye has just set it to black; it is painted last
    // so it lies on the body.
    p.setBrush(body.darker(130));
    p.drawEllipse(c + QPointF(-s * 0.2, -s * 0.1), s * 0.55, s * 0.35);
}

void goose(QPainter& p, QPointF c, double s) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c, s, s * 0.6);
    // The neck curve runs from the body's upper right to (0.8s, -1.6s), under the head. It is
    // stroked 0.28s wide with no brush, so only the line shows and not the area the curve would
    // enclose.
    QPainterPath neck;
    neck.moveTo(c + QPointF(s * 0.5, -s * 0.2));
    neck.cubicTo(c + QPointF(s * 1.1, -s * 0.6), c + QPointF(s * 0.5, -s * 1.2), c + QPointF(s * 0.8, -s * 1.6));
    p.setPen(QPen(Qt::white, s * 0.28, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(neck);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(s * 0.85, -s * 1.65), s * 0.25, s * 0.22);
    beak(p, c + QPointF(s * 1.05, -s * 1.62), s * 0.4, s * 0.22, QColor(255, 140, 0));
    eye(p, c + QPointF(s * 0.9, -s * 1.7), s * 0.06);
    p.setBrush(QColor(235, 235, 240));
    p.drawEllipse(c + QPointF(-s * 0.15, -s * 0.05), s * 0.55, s * 0.3);
}

void duck(QPainter& p, QPointF c, double s) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 215, 40));
    p.drawEllipse(c, s, s * 0.7);
    p.drawEllipse(c + QPointF(s * 0.7, -s * 0.75), s * 0.45, s * 0.45);
    beak(p, c + QPointF(s * 1.05, -s * 0.7), s * 0.45, s * 0.25, QColor(255, 130, 0));
    eye(p, c + QPointF(s * 0.8, -s * 0.85), s * 0.07);
    p.setBrush(QColor(240, 190, 30));
    p.drawEllipse(c + QPointF(-s * 0.15, -s * 0.05), s * 0.5, s * 0.3);
}

void fish(QPainter& p, QPointF c, double s, QColor body, bool facingLeft) {
    // Saving first lets restore undo the translate and the mirroring scale. Parts are drawn about
    // the origin, so facingLeft only flips x and the tail swaps sides.
    p.save();
    p.translate(c);
    if (facingLeft) p.scale(-1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(QPointF(0, 0), s, s * 0.55);
    QPolygonF tail;
    // The tail starts at x = -0.8s, inside the body's left edge at -s, so it joins the body; it
    // reaches -1.5s and is s tall.
    tail << QPointF(-s * 0.8, 0) << QPointF(-s * 1.5, -s * 0.5) << QPointF(-s * 1.5, s * 0.5);
    p.drawPolygon(tail);
    eye(p, QPointF(s * 0.55, -s * 0.12), s * 0.1);
    p.restore();
}

void rabbit(QPainter& p, QPointF c, double s) {
    p.setPen(QPen(QColor(200, 200, 210), 2));
    p.setBrush(Qt::white);
    p.drawEllipse(c, s, s * 0.85);
    const QPointF head = c + QPointF(s * 0.2, -s * 1.2);
    // Ears are drawn before the head so the head covers their bases; the second loop below lays a
    // narrower inner ellipse on each.
    for (int side : {-1, 1}) p.drawEllipse(head + QPointF(side * s * 0.25, -s * 0.85), s * 0.16, s * 0.55);
    p.drawEllipse(head, s * 0.6, s * 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 160, 180));
    for (int side : {-1, 1}) p.drawEllipse(head + QPointF(side * s * 0.25, -s * 0.85), s * 0.07, s * 0.4);
    p.setBrush(QColor(230, 60, 80));
    eye(p, head + QPointF(-s * 0.22, -s * 0.05), s * 0.07);
    eye(p, head + QPointF(s * 0.22, -s * 0.05), s * 0.07);
    p.drawEllipse(head + QPointF(0, s * 0.15), s * 0.06, s * 0.05);
}

void ant(QPainter& p, QPointF c, double s) {
    const QColor body(70, 40, 30);
    p.setPen(QPen(body, s * 0.1, Qt::SolidLine, Qt::RoundCap));
    // k = -1, 0 and 1 place three hips at -0.3s, 0 and 0.3s, each with one leg ending 0.6s below
    // and one 0.6s above. With s = 10 and k = 1 the hip is c + (3, 0) and the legs end at c + (4,
    // 6) and c + (6, -6).
    for (int k = -1; k <= 1; ++k) {
        p.drawLine(c + QPointF(k * s * 0.3, 0), c + QPointF(k * s * 0.5 - s * 0.1, s * 0.6));
        p.drawLine(c + QPointF(k * s * 0.3, 0), c + QPointF(k * s * 0.5 + s * 0.1, -s * 0.6));
    }
    p.drawLine(c + QPointF(s * 0.9, -s * 0.2), c + QPointF(s * 1.2, -s * 0.7));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(c + QPointF(-s * 0.6, 0), s * 0.45, s * 0.35);
    p.drawEllipse(c, s * 0.25, s * 0.2);
    p.drawEllipse(c + QPointF(s * 0.55, -s * 0.05), s * 0.3, s * 0.28);
}

void elephant(QPainter& p, QPointF c, double s) {
    const QColor skin(160, 170, 190);
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    p.drawEllipse(c, s, s * 0.7);
    // Each leg is 0.26s wide, centred on c.x + x·s and running from 0.3s to 0.9s below c; the
    // corner radii of 6 are pixels and do not scale with s. With s = 50 and x = -0.6 the leg spans
    // c.x - 36.5 to c.x - 23.5.
    for (double x : {-0.6, -0.25, 0.3, 0.65}) p.drawRoundedRect(QRectF(c.x() + x * s - s * 0.13, c.y() + s * 0.3, s * 0.26, s * 0.6), 6, 6);
    const QPointF head = c + QPointF(s * 0.95, -s * 0.35);
    p.drawEllipse(head, s * 0.45, s * 0.42);
    p.setBrush(skin.darker(115));
    p.drawEllipse(head + QPointF(-s * 0.35, 0), s * 0.3, s * 0.38);
    p.setPen(QPen(skin, s * 0.18, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath trunk;
    trunk.moveTo(head + QPointF(s * 0.3, s * 0.1));
    trunk.quadTo(head + QPointF(s * 0.65, s * 0.5), head + QPointF(s * 0.55, s * 0.95));
    p.drawPath(trunk);
    eye(p, head + QPointF(s * 0.1, -s * 0.1), s * 0.06);
}

void panda(QPainter& p, QPointF c, double s) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Feet go in before the white body so the body hides their tops; ears likewise go in before
    // the head.
    p.drawEllipse(c + QPointF(-s * 0.7, s * 0.55), s * 0.3, s * 0.25);
    p.drawEllipse(c + QPointF(s * 0.7, s * 0.55), s * 0.3, s * 0.25);
    p.setBrush(Qt::white);
    p.drawEllipse(c, s * 0.8, s * 0.75);
    const QPointF head = c - QPointF(0, s * 0.95);
    p.setBrush(Qt::black);
    p.drawEllipse(head + QPointF(-s * 0.45, -s * 0.42), s * 0.18, s * 0.18);
    p.drawEllipse(head + QPointF(s * 0.45, -s * 0.42), s * 0.18, s * 0.18);
    p.setBrush(Qt::white);
    p.drawEllipse(head, s * 0.6, s * 0.5);
    p.setBrush(Qt::black);
    p.drawEllipse(head + QPointF(-s * 0.22, -s * 0.05), s * 0.14, s * 0.11);
    p.drawEllipse(head + QPointF(s * 0.22, -s * 0.05), s * 0.14, s * 0.11);
    p.drawEllipse(head + QPointF(0, s * 0.2), s * 0.07, s * 0.05);
    p.drawEllipse(c + QPointF(-s * 0.75, -s * 0.2), s * 0.2, s * 0.32);
    p.drawEllipse(c + QPointF(s * 0.75, -s * 0.2), s * 0.2, s * 0.32);
}

void ox(QPainter& p, QPointF c, double s) {
    const QColor hide(200, 150, 60);
    p.setPen(Qt::NoPen);
    p.setBrush(hide);
    for (double x : {-0.7, -0.4, 0.45, 0.75}) p.drawRect(QRectF(c.x() + x * s - s * 0.1, c.y() + s * 0.3, s * 0.2, s * 0.6));
    p.drawRoundedRect(QRectF(c.x() - s, c.y() - s * 0.45, s * 2, s * 0.9), s * 0.4, s * 0.4);
    const QPointF head = c + QPointF(s * 1.1, -s * 0.4);
    p.drawEllipse(head, s * 0.38, s * 0.45);
    p.setPen(QPen(QColor(240, 230, 200), s * 0.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(head + QPointF(-s * 0.2, -s * 0.35), head + QPointF(-s * 0.4, -s * 0.7));
    p.drawLine(head + QPointF(s * 0.2, -s * 0.35), head + QPointF(s * 0.4, -s * 0.7));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 190, 150));
    p.drawEllipse(head + QPointF(0, s * 0.25), s * 0.25, s * 0.17);
    eye(p, head + QPointF(-s * 0.14, -s * 0.1), s * 0.06);
    eye(p, head + QPointF(s * 0.14, -s * 0.1), s * 0.06);
}

void dragonfly(QPainter& p, QPointF c, double s) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 230, 255, 180));
    // Each side value mirrors a fore and a hind wing across the body line. The translucent wings
    // are drawn before the body so the body shows whole over them.
    for (int side : {-1, 1}) {
        p.drawEllipse(c + QPointF(-s * 0.35, side * s * 0.45), s * 0.28, s * 0.5);
        p.drawEllipse(c + QPointF(s * 0.1, side * s * 0.45), s * 0.24, s * 0.45);
    }
    p.setBrush(QColor(40, 130, 200));
    p.drawRoundedRect(QRectF(c.x() - s * 1.3, c.y() - s * 0.08, s * 1.6, s * 0.16), s * 0.08, s * 0.08);
    p.drawEllipse(c + QPointF(s * 0.4, 0), s * 0.18, s * 0.18);
}

void dog(QPainter& p, QPointF c, double s) {
    const QColor fur(180, 120, 70);
    p.setPen(Qt::NoPen);
    p.setBrush(fur);
    p.drawEllipse(c, s, s * 0.6);
    for (double x : {-0.6, 0.6}) p.drawRect(QRectF(c.x() + x * s - s * 0.1, c.y() + s * 0.3, s * 0.2, s * 0.55));
    const QPointF head = c + QPointF(s * 0.9, -s * 0.6);
    p.drawEllipse(head, s * 0.45, s * 0.4);
    p.setBrush(fur.darker(140));
    p.drawEllipse(head + QPointF(-s * 0.35, s * 0.05), s * 0.15, s * 0.32);
    eye(p, head + QPointF(s * 0.12, -s * 0.08), s * 0.06);
    eye(p, head + QPointF(s * 0.42, s * 0.05), s * 0.08);
}

void earedFace(QPainter& p, QPointF c, double s, QColor fur) {
    p.setPen(Qt::NoPen);
    p.setBrush(fur);
    // Ears at 0.75s left or right and 0.75s up, radius 0.32s, are drawn before face, so whatever
    // face paints lies over them.
    p.drawEllipse(c + QPointF(-s * 0.75, -s * 0.75), s * 0.32, s * 0.32);
    p.drawEllipse(c + QPointF(s * 0.75, -s * 0.75), s * 0.32, s * 0.32);
    face(p, c, s, fur);
}

}  // namespace pictures

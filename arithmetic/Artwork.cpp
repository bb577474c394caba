/*
 * Draws the trainer's pictures in code with QPainter: a framed landscape panel sized to the
 * window, plus a star with a face, an apple, a pencil and three balloons at fixed square sizes.
 * Each picture function makes its own transparent image and painter and returns the image, so the
 * functions share no state and may run in any order on any thread. The two helpers in the unnamed
 * namespace draw repeated scenery onto a painter they are given and leave its pen and brush
 * changed. drawInBackground runs all five on one separate thread and hands them back together
 * through a future.
 */
#include "Artwork.h"

#include "Controls.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace kalvo::artwork {

namespace {

// Three overlapping translucent white ellipses around the given point. The outer two sit one
// radius left and right and slightly lower, so the middle ellipse forms the top of the cloud.
void cloud(QPainter& p, QPointF at, qreal r) {
    p.setBrush(QColor(255, 255, 255, 235));
    p.setPen(Qt::NoPen);
    p.drawEllipse(at, r * 1.2, r * 0.8);
    p.drawEllipse(at + QPointF(r, r * 0.15), r, r * 0.7);
    p.drawEllipse(at + QPointF(-r, r * 0.2), r * 0.9, r * 0.6);
}

// Draws a stem hanging r*3 below the point, five petals at 72-degree steps, each one radius from
// the centre, and a yellow middle drawn last so it covers where the petals meet.
void flower(QPainter& p, QPointF at, qreal r, QColor petals) {
    p.setPen(QPen(QColor(70, 150, 60), r / 3));
    p.drawLine(at, at + QPointF(0, r * 3));
    p.setPen(Qt::NoPen);
    p.setBrush(petals);
    for (int i = 0; i < 5; ++i) {
        const qreal a = i * 2 * M_PI / 5;
        p.drawEllipse(at + QPointF(std::cos(a) * r, std::sin(a) * r), r * 0.7, r * 0.7);
    }
    p.setBrush(QColor(255, 220, 60));
    p.drawEllipse(at, r * 0.6, r * 0.6);
}

}  // namespace

// Layers are painted back to front: sky, sun, clouds, meadow, flowers, then the border after
// clipping is switched off.
QImage panel(QSize size) {
    QImage picture = ui::transparentImage(size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // Corner radius is 5% of the shorter side, so a 1200x780 panel gets 39-pixel corners.
    const qreal radius = std::min(w, h) * 0.05;
    QPainterPath frame;
    frame.addRoundedRect(QRectF(0, 0, w, h), radius, radius);
    // Everything until setClipping(false) is cut to the rounded frame, so the square sky and
    // meadow fills do not show past the corners.
    p.setClipPath(frame);

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(120, 200, 255));
    sky.setColorAt(0.75, QColor(210, 240, 255));
    p.fillRect(QRectF(0, 0, w, h), sky);

    // The sun's gradient fades to full transparency at its own radius, which is also the radius of
    // the ellipse it fills, so the disc has no hard edge.
    QRadialGradient sun(QPointF(w * 0.94, h * 0.08), h * 0.12);
    sun.setColorAt(0, QColor(255, 236, 120));
    sun.setColorAt(1, QColor(255, 200, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(w * 0.94, h * 0.08), h * 0.12, h * 0.12);
    cloud(p, QPointF(w * 0.42, h * 0.06), h * 0.035);
    cloud(p, QPointF(w * 0.75, h * 0.16), h * 0.028);

    // The meadow's top edge is a cubic curve from 86% of the height on the left to 80% on the
    // right. The path is then closed along the bottom of the panel.
    QPainterPath meadow;
    meadow.moveTo(0, h * 0.86);
    meadow.cubicTo(w * 0.3, h * 0.78, w * 0.6, h * 0.92, w, h * 0.8);
    meadow.lineTo(w, h);
    meadow.lineTo(0, h);
    meadow.closeSubpath();
    QLinearGradient grass(0, h * 0.8, 0, h);
    grass.setColorAt(0, QColor(140, 215, 100));
    grass.setColorAt(1, QColor(90, 180, 70));
    p.fillPath(meadow, grass);
    const QColor petals[] = {QColor(255, 120, 150), QColor(255, 170, 60), QColor(170, 120, 255)};
    // Seven flowers are spaced 9% of the width apart, starting at 36%. Odd ones sit 2% lower, and
    // petal colours cycle through the three entries: flower 3 is at x = 0.63w, y = 0.92h, and has
    // the first colour.
    for (int i = 0; i < 7; ++i)
        flower(p, QPointF(w * (0.36 + i * 0.09), h * (0.9 + 0.02 * (i % 2))), h * 0.012, petals[i % 3]);

    // The border is stroked unclipped, so its full pen width shows along the edge. The pen is at
    // least 2 pixels wide even on small panels.
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 200), std::max<qreal>(2, h * 0.006)));
    p.drawPath(frame);
    return picture;
}

// A five-pointed star is built as ten alternating outer and inner points. The face is drawn on
// top: two eyes and a smile arc.
QImage star(int size) {
    QImage picture = ui::transparentImage({size, size});
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The centre is moved down 3% of the size: for 128 pixels, from y = 64 to 67.84.
    const QPointF c(size / 2.0, size / 2.0 + size * 0.03);
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2 ? 0.22 : 0.48) * size;
        // Starts at -90 degrees, so point 0 is the top tip, and steps 36 degrees. Even points use
        // radius 0.48*size (61.44 for 128) and odd ones 0.22*size (28.16).
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt = c + QPointF(std::cos(a) * r, std::sin(a) * r);
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    p.setPen(QPen(QColor(230, 140, 0), size * 0.04, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 210, 40));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 50, 0));
    p.drawEllipse(c + QPointF(-size * 0.08, -size * 0.02), size * 0.035, size * 0.045);
    p.drawEllipse(c + QPointF(size * 0.08, -size * 0.02), size * 0.035, size * 0.045);
    p.setPen(QPen(QColor(90, 50, 0), size * 0.03, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree. The arc starts at 200 degrees and sweeps 140
    // degrees counterclockwise through the bottom (270), to 340 degrees, giving an upward-curving
    // smile.
    p.drawArc(QRectF(c.x() - size * 0.09, c.y() - size * 0.02, size * 0.18, size * 0.14), 200 * 16, 140 * 16);
    return picture;
}

// Two overlapping ellipses share one radial gradient to make the fruit. The stem, leaf and white
// highlight are drawn over them.
QImage apple(int size) {
    QImage picture = ui::transparentImage({size, size});
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient red(QPointF(size * 0.38, size * 0.45), size * 0.5);
    red.setColorAt(0, QColor(255, 110, 100));
    red.setColorAt(1, QColor(210, 30, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawEllipse(QRectF(size * 0.1, size * 0.25, size * 0.42, size * 0.68));
    p.drawEllipse(QRectF(size * 0.45, size * 0.25, size * 0.45, size * 0.68));
    p.setPen(QPen(QColor(110, 70, 30), size * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(size * 0.5, size * 0.3), QPointF(size * 0.55, size * 0.1));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 180, 70));
    p.drawEllipse(QRectF(size * 0.56, size * 0.06, size * 0.26, size * 0.13));
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(size * 0.22, size * 0.38, size * 0.1, size * 0.16));
    return picture;
}

QImage pencil(int size) {
    QImage picture = ui::transparentImage({size, size});
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The origin moves to the image centre and is turned 35 degrees, so every shape below is laid
    // along the x axis, centred on zero.
    p.translate(size / 2.0, size / 2.0);
    p.rotate(-35);
    const qreal len = size * 0.8, thick = size * 0.16;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 190, 40));
    // The body runs from -len/2 to len/4, three quarters of the length. The eraser overlaps its
    // left end, and the tip fills the last quarter, ending at len/2.
    p.drawRect(QRectF(-len / 2, -thick / 2, len * 0.75, thick));
    p.setBrush(QColor(255, 140, 160));
    p.drawRoundedRect(QRectF(-len / 2 - thick * 0.5, -thick / 2, thick * 0.7, thick), thick * 0.2, thick * 0.2);
    QPainterPath tip;
    tip.moveTo(len * 0.25, -thick / 2);
    tip.lineTo(len / 2, 0);
    tip.lineTo(len * 0.25, thick / 2);
    tip.closeSubpath();
    p.setBrush(QColor(240, 210, 170));
    p.drawPath(tip);
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(QPointF(len / 2 - thick * 0.25, 0), thick * 0.16, thick * 0.16);
    return picture;
}

// All three strings end at one point near the bottom middle (0.48, 0.95), so they meet like a held
// bunch.
QImage balloons(int size) {
    QImage picture = ui::transparentImage({size, size});
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colours[] = {QColor(255, 90, 110), QColor(80, 170, 255), QColor(255, 200, 40)};
    const QPointF centres[] = {{0.3, 0.32}, {0.62, 0.26}, {0.48, 0.45}};
    for (int i = 0; i < 3; ++i) {
        const QPointF c(centres[i].x() * size, centres[i].y() * size);
        p.setPen(QPen(QColor(120, 120, 120), size * 0.01));
        // Each string starts 0.17*size below its balloon's centre, just inside the 0.18 vertical
        // radius, so the balloon drawn next covers the join.
        p.drawLine(c + QPointF(0, size * 0.17), QPointF(size * 0.48, size * 0.95));
        p.setPen(Qt::NoPen);
        p.setBrush(colours[i]);
        p.drawEllipse(c, size * 0.15, size * 0.18);
        p.setBrush(QColor(255, 255, 255, 120));
        p.drawEllipse(c + QPointF(-size * 0.05, -size * 0.07), size * 0.03, size * 0.05);
    }
    return picture;
}

// std::launch::async forces a new thread instead of deferred drawing. The caller's get() blocks
// until all five images are done. The fixed sizes are 128 for the star and apple and 160 for the
// pencil and balloons.
std::future<Pictures> drawInBackground(QSize panelSize) {
    return std::async(std::launch::async, [panelSize] {
        return Pictures{panel(panelSize), star(128), apple(128), pencil(160), balloons(160)};
    });
}

}  // namespace kalvo::artwork

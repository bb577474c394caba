/*
 * Paints the two default pointers into 32 × 32 transparent images and pairs each image with its
 * hot spot and the step list that aniFile turns into an animated cursor. Each frame function draws
 * a whole image from scratch with antialiasing, so frames differ only by their arguments. Pencil
 * frames vary the star's size and colour and a sparkle cross. Chick frames vary the wing angle and
 * whether the eye is shut. Each hot spot sits where its drawing comes to a point: the pencil tip
 * at (1, 1) and the beak tip at (1, 13).
 */
#include "CursorArt.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace cursors {
namespace {

constexpr int side = 32;
const QColor outline(0x3a, 0x2a, 0x1a);

QImage canvas() {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Ten corners that alternate between the outer and inner radius, 36° apart, starting straight up
// from the centre.
QPainterPath star(QPointF centre, double outer, double inner) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// The pencil along the x axis from its tip at the origin, drawn in a painter turned to point up-left.
void drawPencil(QPainter& p) {
    p.setPen(QPen(outline, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double half = 4.0;
    // Sharpened wood and graphite.
    QPainterPath cone;
    cone.moveTo(0, 0);
    cone.lineTo(9, -half);
    cone.lineTo(9, half);
    cone.closeSubpath();
    p.setBrush(QColor(0xf3, 0xd2, 0xa2));
    p.drawPath(cone);
    QPainterPath lead;
    lead.moveTo(0, 0);
    lead.lineTo(3.2, -1.5);
    lead.lineTo(3.2, 1.5);
    lead.closeSubpath();
    p.setBrush(QColor(0x44, 0x44, 0x44));
    p.drawPath(lead);
    // Body, metal band and eraser.
    p.setBrush(QColor(0xff, 0xc8, 0x2e));
    p.drawRect(QRectF(9, -half, 17, 2 * half));
    p.setPen(QPen(QColor(0xe0, 0x9a, 0x10), 1.0));
    p.drawLine(QPointF(10, 0), QPointF(25.5, 0));
    p.setPen(QPen(outline, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xb8, 0xc0, 0xcc));
    p.drawRect(QRectF(26, -half, 3, 2 * half));
    p.setBrush(QColor(0xff, 0x8f, 0xb1));
    p.drawRoundedRect(QRectF(29, -half, 4.5, 2 * half), 2, 2);
}

QImage pencilFrame(double starSize, const QColor& starColour, double sparkleSize) {
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    // With the tip moved to (1, 1) and the axis turned 45° clockwise, the pencil runs down-right
    // from its tip, so it points up-left. Its 33.5-unit length ends near (24.7, 24.7), inside the
    // canvas.
    p.translate(1.0, 1.0);
    p.rotate(45.0);
    drawPencil(p);
    // Restoring drops the rotation, so the star and the sparkle are placed in plain image
    // coordinates.
    p.restore();
    p.setPen(QPen(outline, 1.0));
    // A size of 0 leaves the star out, as in the last pencil frame.
    if (starSize > 0) {
        p.setBrush(starColour);
        // Top-right corner, clear of the pencil body; the inner radius is 45% of the outer.
        p.drawPath(star(QPointF(24.5, 7.5), starSize, starSize * 0.45));
    }
    if (sparkleSize > 0) {
        p.setPen(QPen(starColour, 1.4, Qt::SolidLine, Qt::RoundCap));
        // A plus-shaped sparkle centred at (14, 3.5), each arm sparkleSize long.
        p.drawLine(QPointF(14, 3.5 - sparkleSize), QPointF(14, 3.5 + sparkleSize));
        p.drawLine(QPointF(14 - sparkleSize, 3.5), QPointF(14 + sparkleSize, 3.5));
    }
    return image;
}

enum class Wing { down, up };

QImage chickFrame(Wing wing, bool blinking) {
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen line(outline, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QColor feather(0xff, 0xd8, 0x3b);

    // Feet, then body and head.
    p.setPen(QPen(QColor(0xf0, 0x8c, 0x1a), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 27), QPointF(14, 30.5));
    p.drawLine(QPointF(21, 27), QPointF(22, 30.5));
    p.setPen(line);
    p.setBrush(feather);
    p.drawEllipse(QPointF(19, 20), 10, 8.5);
    p.drawEllipse(QPointF(11, 11.5), 7, 7);
    // The beak points at the hot spot.
    QPainterPath beak;
    // The tip at (1, 13) is the chick's hot spot.
    beak.moveTo(1, 13);
    beak.lineTo(5.5, 10.5);
    beak.lineTo(5.5, 15);
    beak.closeSubpath();
    p.setBrush(QColor(0xff, 0x8a, 0x1e));
    p.drawPath(beak);
    // Wing.
    p.save();
    p.translate(21, 19);
    // Turns the wing about its root at (21, 19): −35° lifts it and 10° lets it droop.
    p.rotate(wing == Wing::up ? -35.0 : 10.0);
    p.setBrush(QColor(0xf5, 0xb8, 0x1a));
    p.drawEllipse(QPointF(2, 0), 6, 3.5);
    p.restore();
    // Eye and cheek.
    if (blinking) {
        p.setPen(QPen(outline, 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 9.5), QPointF(11.5, 9.5));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(outline);
        p.drawEllipse(QPointF(9.8, 9.5), 1.7, 1.9);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(10.3, 8.9), 0.6, 0.6);
    }
    p.setPen(Qt::NoPen);
    // Alpha 0xc0 lets the feather colour show through the cheek.
    p.setBrush(QColor(0xff, 0x9c, 0xb0, 0xc0));
    p.drawEllipse(QPointF(13.5, 14), 1.8, 1.3);
    return image;
}

}  // namespace

AnimatedPointer pencilPointer() {
    const QPoint tip(1, 1);
    const QColor gold(0xff, 0xb3, 0x00);
    const QColor sky(0x3d, 0xa5, 0xff);
    AnimatedPointer pointer;
    pointer.frames = {
        {pencilFrame(2.0, gold, 0.0), tip}, {pencilFrame(3.5, gold, 1.0), tip}, {pencilFrame(5.0, gold, 2.0), tip},
        {pencilFrame(3.5, sky, 2.5), tip},  {pencilFrame(2.0, sky, 1.5), tip},  {pencilFrame(0.0, sky, 0.0), tip},
    };
    // Each frame is shown once, in order, for 8 jiffies: 48 jiffies or 0.8 s a loop, so aniFile
    // writes no "seq " chunk.
    for (int i = 0; i < static_cast<int>(pointer.frames.size()); ++i)
        pointer.steps.push_back({i, 8});
    return pointer;
}

AnimatedPointer chickPointer() {
    const QPoint beak(1, 13);
    AnimatedPointer pointer;
    // Three frames serve six steps lasting 30 + 8 + 8 + 8 + 30 + 8 = 92 jiffies, about 1.5 s. The
    // step order differs from the frame order, so aniFile adds a "seq " chunk.
    pointer.frames = {
        {chickFrame(Wing::down, false), beak},
        {chickFrame(Wing::up, false), beak},
        {chickFrame(Wing::down, true), beak},
    };
    // Rest, flap twice, rest, blink.
    pointer.steps = {{0, 30}, {1, 8}, {0, 8}, {1, 8}, {0, 30}, {2, 8}};
    return pointer;
}

}  // namespace cursors

/*
 * Paints the window's pictures at run time with QPainter on canvases from ui::transparentCanvas,
 * so none of them is read from a file. The helpers in the anonymous namespace draw the parts: a
 * rounded tile, a centred character, a speaker, a smiling sun and a sky with a hill. Each public
 * function makes its own canvas, turns on antialiasing, combines these helpers and returns the
 * pixmap. Every measure is a fraction of the side or size passed in, so a picture scales with its
 * size.
 */
#include "Form1Artwork.h"

#include "ChildFont.h"
#include "Controls.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace vorda::artwork {

namespace {

// The gradient's centre sits at (0.35, 0.3) of the side, so the tile looks lit from the top left.
// The border pen is side/24 wide (64 gives about 2.7 px). The tile is inset 6% on each side and
// has corners of 22% of the side.
void roundTile(QPainter& p, int side, QColor colour) {
    QRadialGradient fill(side * 0.35, side * 0.3, side * 0.8);
    fill.setColorAt(0, colour.lighter(150));
    fill.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(140), side / 24.0));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(side * 0.06, side * 0.06, side * 0.88, side * 0.88), side * 0.22, side * 0.22);
}

// The font size is side * scale * 0.75, so the default scale 0.5 on a 64 side gives 24. The text
// is centred in the whole square.
void glyph(QPainter& p, int side, const QString& text, QColor colour, double scale = 0.5) {
    p.setPen(colour);
    p.setFont(ui::childFont(side * scale * 0.75, true));
    p.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, text);
}

// The body is one closed six-point path: a box from 0.22 to 0.36 of the side and a cone widening
// out to 0.54. With waves, two white arcs run from -50° to +50°; Qt takes arc angles in sixteenths
// of a degree, hence the * 16. Without waves, a red cross is drawn to the right instead.
void speaker(QPainter& p, int side, bool waves) {
    const double s = side;
    QPainterPath body;
    body.moveTo(s * 0.22, s * 0.4);
    body.lineTo(s * 0.36, s * 0.4);
    body.lineTo(s * 0.54, s * 0.24);
    body.lineTo(s * 0.54, s * 0.76);
    body.lineTo(s * 0.36, s * 0.6);
    body.lineTo(s * 0.22, s * 0.6);
    body.closeSubpath();
    p.setPen(QPen(QColor(40, 40, 90), s / 28));
    p.setBrush(Qt::white);
    p.drawPath(body);
    p.setBrush(Qt::NoBrush);
    if (waves) {
        p.setPen(QPen(Qt::white, s / 16, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(s * 0.42, s * 0.34, s * 0.24, s * 0.32), -50 * 16, 100 * 16);
        p.drawArc(QRectF(s * 0.40, s * 0.24, s * 0.38, s * 0.52), -50 * 16, 100 * 16);
    } else {
        p.setPen(QPen(QColor(220, 30, 30), s / 12, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.62, s * 0.36), QPointF(s * 0.8, s * 0.64));
        p.drawLine(QPointF(s * 0.8, s * 0.36), QPointF(s * 0.62, s * 0.64));
    }
}

// Twelve rays at 30° steps (π/6) run from 1.25 to 1.6 radii, so they stay clear of the disc. After
// the disc come two dark eyes and a mouth arc that starts at -30° and sweeps 120° clockwise along
// the lower part, which draws a smile.
void sun(QPainter& p, QPointF centre, double radius) {
    p.setPen(QPen(QColor(255, 170, 0), radius / 6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * radius * 1.25,
                   centre + QPointF(std::cos(a), std::sin(a)) * radius * 1.6);
    }
    QRadialGradient fill(centre, radius);
    fill.setColorAt(0, QColor(255, 245, 150));
    fill.setColorAt(1, QColor(255, 200, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(QColor(60, 40, 20));
    p.drawEllipse(centre + QPointF(-radius * 0.35, -radius * 0.15), radius * 0.1, radius * 0.12);
    p.drawEllipse(centre + QPointF(radius * 0.35, -radius * 0.15), radius * 0.1, radius * 0.12);
    p.setPen(QPen(QColor(200, 60, 40), radius / 10, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(centre.x() - radius * 0.45, centre.y() - radius * 0.3, radius * 0.9, radius * 0.8), -30 * 16,
              -120 * 16);
}

// The sky fades from top to bottom inside a rectangle with corners of 6% of the width. The hill
// curves from 72% of the height on the left to 66% on the right, then closes along the bottom
// edge, and is filled over the sky.
void meadow(QPainter& p, QSize size) {
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(150, 215, 255));
    sky.setColorAt(1, QColor(225, 245, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), size.width() * 0.06, size.width() * 0.06);
    QPainterPath hill;
    hill.moveTo(0, size.height() * 0.72);
    hill.cubicTo(size.width() * 0.3, size.height() * 0.6, size.width() * 0.6, size.height() * 0.8, size.width(),
                 size.height() * 0.66);
    hill.lineTo(size.width(), size.height());
    hill.lineTo(0, size.height());
    hill.closeSubpath();
    p.setBrush(QColor(120, 205, 90));
    p.drawPath(hill);
}

}  // namespace

// The indices follow the numbering of imageCount in the header; any other index returns the
// transparent canvas unpainted.
QPixmap toolbarImage(int index) {
    const int side = 64;
    QPixmap pixmap = ui::transparentCanvas({side, side});
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (index) {
    case 1:
        roundTile(p, side, QColor(255, 140, 60));
        p.setPen(QPen(Qt::white, 3));
        p.setBrush(QColor(255, 250, 235));
        p.drawRect(QRectF(side * 0.22, side * 0.2, side * 0.26, side * 0.6));
        p.drawRect(QRectF(side * 0.52, side * 0.2, side * 0.26, side * 0.6));
        // The smaller scale, 0.34, keeps the character between the two pages.
        glyph(p, side, QStringLiteral("课"), QColor(200, 70, 20), 0.34);
        break;
    case 2:
        roundTile(p, side, QColor(80, 170, 255));
        glyph(p, side, QStringLiteral("字"), Qt::white);
        break;
    case 3:
        roundTile(p, side, QColor(90, 200, 120));
        glyph(p, side, QStringLiteral("行"), Qt::white);
        break;
    case 4:
        roundTile(p, side, QColor(170, 110, 230));
        glyph(p, side, QStringLiteral("篇"), Qt::white);
        break;
    case 5:
        roundTile(p, side, QColor(255, 90, 120));
        glyph(p, side, QStringLiteral("练"), Qt::white);
        break;
    case 6:
        roundTile(p, side, QColor(40, 190, 170));
        speaker(p, side, true);
        break;
    case 7:
        roundTile(p, side, QColor(170, 170, 180));
        speaker(p, side, false);
        break;
    case 8:
        roundTile(p, side, QColor(255, 190, 40));
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        // The four bars share a base at 0.74 of the side and grow taller to the right: bar i
        // stands at x = 0.28 + 0.15i with its top at 0.6 - 0.1i, so i = 3 gives x 0.73 and a top
        // at 0.3.
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(side * (0.28 + i * 0.15), side * 0.74),
                       QPointF(side * (0.28 + i * 0.15), side * (0.6 - i * 0.1)));
        break;
    case 9:
        roundTile(p, side, QColor(60, 130, 230));
        glyph(p, side, QStringLiteral("?"), Qt::white, 0.6);
        break;
    case 10:
        roundTile(p, side, QColor(235, 80, 70));
        p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(side * 0.34, side * 0.34), QPointF(side * 0.66, side * 0.66));
        p.drawLine(QPointF(side * 0.66, side * 0.34), QPointF(side * 0.34, side * 0.66));
        break;
    default: break;
    }
    return pixmap;
}

// The arrow is drawn in fixed pixel coordinates on a 48 px canvas. The circle at (20, 20) with a
// side of 26 reaches 46, inside the edge.
QPixmap pointerPicture(Pointer mode) {
    const int side = 48;
    QPixmap pixmap = ui::transparentCanvas({side, side});
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A pointing hand at the top left, with a badge that names the reading mode.
    QPainterPath arrow;
    arrow.moveTo(2, 2);
    arrow.lineTo(2, 26);
    arrow.lineTo(8, 20);
    arrow.lineTo(13, 30);
    arrow.lineTo(17, 28);
    arrow.lineTo(12, 18);
    arrow.lineTo(20, 18);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    const QColor colours[] = {QColor(170, 110, 230), QColor(90, 200, 120), QColor(80, 170, 255)};
    const QString words[] = {QStringLiteral("篇"), QStringLiteral("行"), QStringLiteral("字")};
    // The enum value indexes both arrays. WholeLesson (0) gets purple 篇, OneRow gets green 行 and
    // OneCharacter gets blue 字; these are the colours of toolbar images 4, 3 and 2.
    const int m = static_cast<int>(mode);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(colours[m]);
    p.drawEllipse(QRectF(20, 20, 26, 26));
    p.setPen(Qt::white);
    p.setFont(ui::childFont(11, true));
    p.drawText(QRectF(20, 20, 26, 26), Qt::AlignCenter, words[m]);
    return pixmap;
}

// (2, 2) is the arrow's tip, the first point of its path.
QPoint pointerHotSpot() { return {2, 2}; }

QPixmap welcomePicture(QSize size) {
    QPixmap pixmap = ui::transparentCanvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    meadow(p, size);
    sun(p, QPointF(size.width() * 0.5, size.height() * 0.34), size.width() * 0.16);
    p.setPen(QColor(230, 90, 40));
    // The font grows with the width but is never below 12: a width of 330 gives 30.
    p.setFont(ui::childFont(std::max(12.0, size.width() / 11.0), true));
    p.drawText(QRectF(0, size.height() * 0.62, size.width(), size.height() * 0.2), Qt::AlignCenter,
               QStringLiteral("一起来识字"));
    return pixmap;
}

QPixmap defaultLessonPicture(QSize size) {
    QPixmap pixmap = ui::transparentCanvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    meadow(p, size);
    sun(p, QPointF(size.width() * 0.72, size.height() * 0.2), size.width() * 0.1);
    // An open book on the grass.
    const QRectF book(size.width() * 0.18, size.height() * 0.5, size.width() * 0.64, size.height() * 0.26);
    p.setPen(QPen(QColor(120, 70, 30), 3));
    p.setBrush(QColor(255, 252, 240));
    p.drawRoundedRect(QRectF(book.left(), book.top(), book.width() / 2, book.height()), 6, 6);
    p.drawRoundedRect(QRectF(book.center().x(), book.top(), book.width() / 2, book.height()), 6, 6);
    p.setPen(QColor(0, 0, 128));
    p.setFont(ui::childFont(std::max(10.0, size.width() / 16.0), true));
    p.drawText(QRectF(book.left(), book.top(), book.width() / 2, book.height()), Qt::AlignCenter, QStringLiteral("学"));
    p.drawText(QRectF(book.center().x(), book.top(), book.width() / 2, book.height()), Qt::AlignCenter,
               QStringLiteral("字"));
    return pixmap;
}

QPixmap helpPicture(QSize size) {
    QPixmap pixmap = ui::transparentCanvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The radius is 0.28 of the shorter side, so the rays, which end at 1.6 radii, reach 0.448 of
    // it and stay on the canvas.
    sun(p, QPointF(size.width() / 2.0, size.height() / 2.0), std::min(size.width(), size.height()) * 0.28);
    return pixmap;
}

QPixmap badge(int number, int side) {
    QPixmap pixmap = ui::transparentCanvas({side, side});
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath star;
    // The ten points alternate between an outer radius of 0.48 and an inner radius of 0.2 of the
    // side. They start straight up (-π/2) and step 36°, which makes a five-pointed star.
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = (i % 2 == 0 ? 0.48 : 0.2) * side;
        const QPointF point(side / 2.0 + r * std::cos(a), side / 2.0 + r * std::sin(a));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    const QColor colours[] = {QColor(255, 200, 0), QColor(255, 120, 60), QColor(255, 80, 140),
                              QColor(150, 100, 240), QColor(60, 160, 255), QColor(60, 200, 120)};
    p.setPen(QPen(Qt::white, 2));
    // Numbers 1 to 6 take the six colours in order, and the colours cycle after that: 7 gives the
    // first colour again, and 0 gives the last.
    p.setBrush(colours[(number - 1 + 6) % 6]);
    p.drawPath(star);
    return pixmap;
}

QPixmap listenPicture(int side, int variant) {
    QPixmap pixmap = ui::transparentCanvas({side, side});
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colours[] = {QColor(255, 170, 80), QColor(120, 200, 255), QColor(160, 220, 120)};
    // variant % 3 picks the tile colour, so neighbouring variants differ; the speaker on it always
    // shows its waves.
    roundTile(p, side, colours[variant % 3]);
    speaker(p, side, true);
    return pixmap;
}

}  // namespace vorda::artwork

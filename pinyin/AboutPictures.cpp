/*
 * Draws the about window's two pictures on square transparent pixmaps of a given side. One is a
 * rounded speech bubble with a tail and the four tone-marked a's; the other is a five-pointed star
 * with two eyes and a smile. Every position, pen width and font size is a fraction of size, so
 * both pictures scale with it.
 */
#include "AboutPictures.h"

#include "ChildFont.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace pinyin {

namespace {

QPixmap transparentCanvas(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

}  // namespace

QPixmap pinyinBubblePicture(int size) {
    QPixmap pixmap = transparentCanvas(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The bubble fills the upper part of the square and leaves the lower quarter for the tail,
    // whose tip sits at 95% of the height.
    const QRectF bubble(size * 0.05, size * 0.08, size * 0.9, size * 0.66);
    QPainterPath path;
    path.addRoundedRect(bubble, size * 0.18, size * 0.18);
    QPolygonF tail;
    // Two tail corners sit 2 pixels above the bubble's bottom, so the triangle overlaps the
    // rounded rectangle.
    tail << QPointF(size * 0.28, bubble.bottom() - 2) << QPointF(size * 0.22, size * 0.95)
         << QPointF(size * 0.48, bubble.bottom() - 2);
    path.addPolygon(tail);
    // Merges the overlapping shapes into one outline, so the pen draws no seam where the tail
    // meets the bubble.
    path = path.simplified();
    painter.setPen(QPen(QColor(255, 140, 26), size / 30.0));
    painter.setBrush(QColor(255, 236, 179));
    painter.drawPath(path);
    painter.setPen(QColor(200, 60, 40));
    painter.setFont(ui::childFont(size / 7.0, true));
    painter.drawText(bubble, Qt::AlignCenter, QStringLiteral("ā á ǎ à"));
    return pixmap;
}

QPixmap smilingStarPicture(int size) {
    QPixmap pixmap = transparentCanvas(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size / 2.0, size / 2.0 + size * 0.04);
    const double outer = size * 0.46;
    const double inner = outer * 0.45;
    QPolygonF star;
    // Ten corners, one every 36 degrees from straight up at −90, alternate between the outer and
    // inner radius. The inner radius is 45% of the outer, so at size 100 the points reach 46 from
    // the centre and the notches 20.7.
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double radius = i % 2 == 0 ? outer : inner;
        star << centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
    }
    painter.setPen(QPen(QColor(230, 150, 0), size / 40.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(255, 214, 51));
    painter.drawPolygon(star);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 50, 10));
    const double eye = size * 0.035;
    painter.drawEllipse(centre + QPointF(-size * 0.08, -size * 0.03), eye, eye * 1.4);
    painter.drawEllipse(centre + QPointF(size * 0.08, -size * 0.03), eye, eye * 1.4);
    painter.setPen(QPen(QColor(90, 50, 10), size / 45.0, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QRectF smile(centre.x() - size * 0.09, centre.y() - size * 0.02, size * 0.18, size * 0.13);
    // Qt measures these angles in sixteenths of a degree, counter-clockwise from three o'clock.
    // The arc runs from 200 through 270 to 340 degrees, the lower part of the ellipse, which forms
    // the smile.
    painter.drawArc(smile, 200 * 16, 140 * 16);
    return pixmap;
}

}  // namespace pinyin

#include "Shapes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace pictures {

namespace {
constexpr double pi = 3.14159265358979323846;
}

void sky(QPainter& p, const QRectF& area, QColor top, QColor bottom) {
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(area, g);
}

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
    p.drawArc(QRectF(c.x() - r * 0.4, c.y() - r * 0.2, r * 0.8, r * 0.7), 200 * 16, 140 * 16);
}

void sun(QPainter& p, QPointF c, double r, bool smiling) {
    p.setPen(QPen(QColor(255, 170, 0), r * 0.12, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const double a = i * pi / 6;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 1.2, c + QPointF(std::cos(a), std::sin(a)) * r * 1.6);
    }
    if (smiling) {
        face(p, c, r, QColor(255, 215, 0));
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 215, 0));
    p.drawEllipse(c, r, r);
}

void cloud(QPainter& p, QPointF c, double s) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(c + QPointF(-s * 0.5, 0), s * 0.45, s * 0.32);
    p.drawEllipse(c + QPointF(s * 0.5, 0), s * 0.45, s * 0.32);
    p.drawEllipse(c + QPointF(0, -s * 0.18), s * 0.5, s * 0.42);
}

void flower(QPainter& p, QPointF base, double h, QColor petals) {
    const QPointF head = base - QPointF(0, h);
    p.setPen(QPen(QColor(40, 150, 40), h * 0.06));
    p.drawLine(base, head);
    p.setPen(Qt::NoPen);
    p.setBrush(petals);
    const double r = h * 0.16;
    for (int i = 0; i < 6; ++i) {
        const double a = i * pi / 3;
        p.drawEllipse(head + QPointF(std::cos(a), std::sin(a)) * r * 1.1, r * 0.75, r * 0.75);
    }
    p.setBrush(QColor(255, 220, 60));
    p.drawEllipse(head, r * 0.7, r * 0.7);
}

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

void tree(QPainter& p, QPointF base, double h) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 90, 50));
    p.drawRoundedRect(QRectF(base.x() - h * 0.07, base.y() - h * 0.55, h * 0.14, h * 0.55), 6, 6);
    p.setBrush(QColor(60, 170, 70));
    p.drawEllipse(base + QPointF(0, -h * 0.75), h * 0.32, h * 0.28);
    p.drawEllipse(base + QPointF(-h * 0.22, -h * 0.58), h * 0.22, h * 0.18);
    p.drawEllipse(base + QPointF(h * 0.22, -h * 0.58), h * 0.22, h * 0.18);
}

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

void bubble(QPainter& p, QPointF c, double r) {
    p.setPen(QPen(QColor(120, 180, 255), 2));
    p.setBrush(QColor(200, 230, 255, 120));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.35), r * 0.2, r * 0.2);
}

}  // namespace pictures

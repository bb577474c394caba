#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

// Small drawing pieces the lesson pictures are made of.
namespace pictures {

void sky(QPainter& p, const QRectF& area, QColor top, QColor bottom);
void ground(QPainter& p, const QRectF& area, double top, QColor color);
// A round face with two eyes and a smile.
void face(QPainter& p, QPointF centre, double radius, QColor skin);
void sun(QPainter& p, QPointF centre, double radius, bool smiling);
void cloud(QPainter& p, QPointF centre, double size);
void flower(QPainter& p, QPointF base, double height, QColor petals);
void star(QPainter& p, QPointF centre, double radius, QColor color);
void tree(QPainter& p, QPointF base, double height);
void grassTufts(QPainter& p, double y, double width, int count);
void heart(QPainter& p, QPointF centre, double size, QColor color);
void bubble(QPainter& p, QPointF centre, double radius);

}  // namespace pictures

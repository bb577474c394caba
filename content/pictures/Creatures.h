#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

// The animals of the lesson pictures, each drawn around its body's middle at a size s (about the body's radius),
// facing right unless told.
namespace pictures {

void bird(QPainter& p, QPointF centre, double s, QColor body);
void goose(QPainter& p, QPointF centre, double s);
void duck(QPainter& p, QPointF centre, double s);
void fish(QPainter& p, QPointF centre, double s, QColor body, bool facingLeft = false);
void rabbit(QPainter& p, QPointF centre, double s);
void ant(QPainter& p, QPointF centre, double s);
void elephant(QPainter& p, QPointF centre, double s);
void panda(QPainter& p, QPointF centre, double s);
void ox(QPainter& p, QPointF centre, double s);
void dragonfly(QPainter& p, QPointF centre, double s);
void dog(QPainter& p, QPointF centre, double s);
// A round animal face with two round ears (a bear, a kitten's cousin), fur in the given colour.
void earedFace(QPainter& p, QPointF centre, double s, QColor fur);

}  // namespace pictures

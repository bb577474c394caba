#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

// Small drawing pieces the lesson pictures are made of.
namespace pictures {

// Colours the pictures share.
inline const QColor skyBlue(120, 200, 255);
inline const QColor paleSky(225, 245, 255);
inline const QColor grass(110, 200, 90);
inline const QColor pondBlue(90, 170, 230);
inline const QColor nightSky(20, 30, 90);

void sky(QPainter& p, const QRectF& area, QColor top, QColor bottom);
void ground(QPainter& p, const QRectF& area, double top, QColor color);
// A round face with two eyes and a smile.
void face(QPainter& p, QPointF centre, double radius, QColor skin);
void sun(QPainter& p, QPointF centre, double radius, bool smiling);
void cloud(QPainter& p, QPointF centre, double size);
void flower(QPainter& p, QPointF base, double height, QColor petals);
// A flower head without its stem, petals of the given radius.
void blossom(QPainter& p, QPointF centre, double radius, QColor petals);
void star(QPainter& p, QPointF centre, double radius, QColor color);
void tree(QPainter& p, QPointF base, double height);
void grassTufts(QPainter& p, double y, double width, int count);
void heart(QPainter& p, QPointF centre, double size, QColor color);
void bubble(QPainter& p, QPointF centre, double radius);
// Water from y = top down to the bottom of the area, with a few wave lines.
void water(QPainter& p, const QRectF& area, double top, QColor color);
// A hill-shaped mountain standing on base (the middle of its foot), snow on its top when asked.
void mountain(QPainter& p, QPointF base, double width, double height, QColor color, bool snowTop = false);
void house(QPainter& p, QPointF base, double size, QColor wall, QColor roof);
// A little wooden boat floating with its hull's middle at centre.
void boat(QPainter& p, QPointF centre, double size, QColor hull);
void lotusLeaf(QPainter& p, QPointF centre, double radius);
// The moon: full, or a crescent open to the right.
void moonDisc(QPainter& p, QPointF centre, double radius, bool full);
void snowflake(QPainter& p, QPointF centre, double radius);
void raindrop(QPainter& p, QPointF tip, double size);
void willow(QPainter& p, QPointF base, double height);
void lantern(QPainter& p, QPointF centre, double size);
// A child standing on base (between the feet), body in the given colour.
void child(QPainter& p, QPointF base, double height, QColor clothes);

}  // namespace pictures

#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace movies {

// Simple drawings of the pinyin movies' example words, each known by a short English name.
QStringList pinyinPictureNames();

// Draws the named picture filling area (a square looks best); false for an unknown name, which draws nothing.
bool drawPinyinPicture(QPainter& painter, const QString& name, const QRectF& area);

}  // namespace movies

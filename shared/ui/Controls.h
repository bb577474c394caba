#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>

class QLabel;
class QObject;
class QPainter;
class QRect;
class QWidget;

namespace ui {

// Gives a control its object name where it is made: Label8 = named(new QLabel(parent), "Label8").
template <class Object>
Object* named(Object* object, const char* name) {
    static_cast<QObject*>(object)->setObjectName(QString::fromLatin1(name));
    return object;
}

// A label in the children's font at the given size, its text in the given colour.
QLabel* makeLabel(const QString& caption, QWidget* parent, qreal points, QColor colour, bool bold = false);
// The same look for a label of another kind, made by the caller.
QLabel* styleLabel(QLabel* label, qreal points, QColor colour, bool bold = false);

// A transparent picture of the given size to draw on.
QPixmap transparentCanvas(QSize size);
// The same as an image, which any thread may draw on.
QImage transparentImage(QSize size);

// Fills the rectangle with a gradient from the top colour down to the bottom colour.
void fillVerticalGradient(QPainter& painter, const QRect& rect, QColor top, QColor bottom);

}  // namespace ui

/*
 * Small helpers for styled labels, transparent drawing surfaces and vertical gradients.
 */
#include "Controls.h"

#include "ChildFont.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace ui {

QLabel* makeLabel(const QString& caption, QWidget* parent, qreal points, QColor colour, bool bold) {
    // Goes through styleLabel, so made and caller-supplied labels get the same font and colour.
    return styleLabel(new QLabel(caption, parent), points, colour, bold);
}

QLabel* styleLabel(QLabel* label, qreal points, QColor colour, bool bold) {
    label->setFont(childFont(points, bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QPixmap transparentCanvas(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QImage transparentImage(QSize size) {
    // Premultiplied ARGB32, filled transparent, so the image starts fully clear.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void fillVerticalGradient(QPainter& painter, const QRect& rect, QColor top, QColor bottom) {
    // The end point is bottom() + 1 because QRect's bottom is inclusive: a rect at top 0 with
    // height 10 has bottom 9, and its gradient runs from 0 to 10.
    QLinearGradient gradient(0, rect.top(), 0, rect.bottom() + 1);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(rect, gradient);
}

}  // namespace ui

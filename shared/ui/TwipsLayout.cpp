#include "TwipsLayout.h"

#include <QWidget>

namespace ui {

void TwipsLayout::place(QWidget* widget, double left, double top, double width, double height) {
    rects_[widget] = QRectF(left, top, width, height);
    widget->setGeometry(twips_.toPixels(left, top, width, height));
}

void TwipsLayout::place(QWidget* widget, double left, double top) {
    place(widget, left, top, width(widget), height(widget));
}

QRectF TwipsLayout::rect(const QWidget* widget) const {
    const auto found = rects_.find(widget);
    if (found != rects_.end()) return found->second;
    // A control placed by other means (its designer's pixel size) reads back from its geometry.
    const QRect px = widget->geometry();
    return {twips_.toTwips(px.x()), twips_.toTwips(px.y()), twips_.toTwips(px.width()), twips_.toTwips(px.height())};
}

}  // namespace ui

#pragma once

#include "Twips.h"

#include <QRectF>
#include <unordered_map>

class QWidget;

namespace ui {

// Places a window's controls in twips and reads their places back in twips, exactly as they were given
// rather than as the rounded pixels they became.
class TwipsLayout {
public:
    explicit TwipsLayout(double twipsPerPixel) : twips_(twipsPerPixel) {}

    void place(QWidget* widget, double left, double top, double width, double height);
    // Moves a control, keeping its size.
    void place(QWidget* widget, double left, double top);

    QRectF rect(const QWidget* widget) const;
    double left(const QWidget* widget) const { return rect(widget).left(); }
    double top(const QWidget* widget) const { return rect(widget).top(); }
    double width(const QWidget* widget) const { return rect(widget).width(); }
    double height(const QWidget* widget) const { return rect(widget).height(); }

    const Twips& twips() const { return twips_; }

private:
    Twips twips_;
    std::unordered_map<const QWidget*, QRectF> rects_;
};

}  // namespace ui

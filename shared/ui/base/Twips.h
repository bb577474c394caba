#pragma once

#include <QRect>
#include <cmath>

namespace ui {

// Converts window positions between twips (1/1440 inch) and pixels at a given number of twips per pixel.
class Twips {
public:
    explicit Twips(double twipsPerPixel) : perPixel_(twipsPerPixel > 0 ? twipsPerPixel : 15.0) {}

    int toPixels(double twips) const { return static_cast<int>(std::lround(twips / perPixel_)); }
    double toTwips(int pixels) const { return pixels * perPixel_; }
    QRect toPixels(double left, double top, double width, double height) const {
        return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
    }
    double perPixel() const { return perPixel_; }

private:
    double perPixel_;
};

}  // namespace ui

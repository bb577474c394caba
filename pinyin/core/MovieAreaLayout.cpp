#include "MovieAreaLayout.h"

#include <algorithm>

namespace pinyin {

namespace {

// Size of the stop button in twips.
constexpr double kStopWidth = 1215;
constexpr double kStopHeight = 495;

}  // namespace

MovieAreaLayout movieAreaLayout(QSizeF screen, QMarginsF frame, double menuBar) {
    const double outerWidth = screen.width();
    const double outerHeight = screen.height() - 330.0;
    MovieAreaLayout layout;
    layout.window = QSizeF(std::max(0.0, outerWidth - frame.left() - frame.right()),
                           std::max(0.0, outerHeight - frame.top() - frame.bottom()));
    const double clientHeight = std::max(0.0, layout.window.height() - menuBar);

    const double pictureHeight = clientHeight - 50;
    const double ruleWidth = outerHeight * 1.313;
    // A screen narrower than that (a portrait one) gets a movie area as wide as the window, so the movie and the
    // stop button stay on the screen.
    if (ruleWidth <= layout.window.width())
        layout.picture = QRectF((screen.width() - ruleWidth) / 2, 0, ruleWidth, pictureHeight);
    else
        layout.picture = QRectF(0, 0, layout.window.width(), pictureHeight);
    layout.stop = QRectF(layout.picture.right() - kStopWidth - 40, layout.picture.bottom() - kStopHeight - 40,
                         kStopWidth, kStopHeight);
    return layout;
}

}  // namespace pinyin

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
    const double pictureWidth = outerHeight * 1.313;
    layout.picture = QRectF((screen.width() - pictureWidth) / 2, 0, pictureWidth, pictureHeight);
    layout.stop = QRectF(layout.picture.right() - kStopWidth - 40, layout.picture.bottom() - kStopHeight - 40,
                         kStopWidth, kStopHeight);
    return layout;
}

}  // namespace pinyin

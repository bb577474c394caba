#pragma once

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

namespace pinyin {

// Where the pinyin trainer's window and its movie area go, in twips.
struct MovieAreaLayout {
    // The window inside its frame: the menu bar and the client area below it.
    QSizeF window;
    // Picture1 in the client area; the movie control fills it.
    QRectF picture;
    // The stop button in the client area, 40 twips inside the movie area's lower right corner.
    QRectF stop;
};

// The size rule of the window's start-up. The window's outer size is the screen's width by the screen's height less
// 330 twips; frame is what the window manager draws around the window (title bar and borders), menuBar the menu
// bar's height. The movie area is as tall as the client area less 50 twips and as wide as 1.313 outer heights,
// centred on the screen; on a screen narrower than that it is as wide as the window.
MovieAreaLayout movieAreaLayout(QSizeF screen, QMarginsF frame, double menuBar);

}  // namespace pinyin

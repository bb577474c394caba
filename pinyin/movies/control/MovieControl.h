#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace pinyin {

// The movie area of the pinyin trainer. Setting a movie loads the file at that path and starts it at once,
// replacing whatever played before; movies loop, are scaled to fit with their aspect kept, and show no context
// menu of their own once the menu is switched off. A file that does not play leaves the area empty.
class MovieControl {
public:
    virtual ~MovieControl() = default;

    // The widget that shows the movies; the window places it inside its movie frame.
    virtual QWidget* view() = 0;
    // Left, top, width and height of the view in pixels, relative to its parent.
    virtual void setGeometry(const QRect& pixels) = 0;
    virtual void setMovie(const QString& path) = 0;
    virtual void setPlaying(bool playing) = 0;
    virtual void setMenu(bool shown) = 0;
    // Stops and unloads the movie; the area shows nothing.
    virtual void unload() = 0;
};

}  // namespace pinyin

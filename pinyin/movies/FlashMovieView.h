#pragma once

#include <QString>
#include <QWidget>

namespace pinyin {

// The player of Flash movies inside the movie area. It lives in a module of its own, with the web engine it needs,
// which the program loads when the first Flash movie is chosen (see FlashModule.h).
class FlashMovieView : public QWidget {
public:
    using QWidget::QWidget;

    // Loads the movie at path and plays it from the start; a file that cannot be read, or is larger than a
    // movie read whole may be, leaves the view empty.
    virtual void play(const QString& path) = 0;
    virtual void setPaused(bool paused) = 0;
    virtual void setMenuShown(bool shown) = 0;
    virtual void unload() = 0;
    // True once the player page has loaded; movies handed over before wait for it.
    virtual bool pageReady() const = 0;
};

}  // namespace pinyin

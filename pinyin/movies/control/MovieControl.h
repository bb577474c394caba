#pragma once

#include <QRect>
#include <QString>

#include <functional>

class QWidget;

namespace pinyin {

// The movie area of the pinyin trainer. Setting a movie loads the file at that path and starts it at once,
// replacing whatever played before; movies loop, are scaled to fit with their aspect kept, and show no context
// menu of their own once the menu is switched off. A file that does not play leaves the area empty.
// What the movie area met on its own that the person should hear of: a game or Flash movie too large to be read,
// or the sound lost for good (a sound server that no longer answers).
enum class MovieTrouble { TooLarge, SoundLost };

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
    // Who is told of each trouble, as it happens; the window sets it once.
    virtual void onTrouble(std::function<void(MovieTrouble)> tell) = 0;
};

}  // namespace pinyin

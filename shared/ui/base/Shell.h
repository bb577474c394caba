#pragma once

#include <QSize>
#include <QString>
#include <Qt>

namespace ui {

// Everything a window needs from its surroundings that a test must be able to replace: the event pump,
// blocking waits, modal messages, the screen, the data folders and synthesized keys.
class Shell {
public:
    virtual ~Shell() = default;

    // Handle the window events that are pending, then return.
    virtual void pump() = 0;
    // Block the calling handler for ms milliseconds. The window keeps painting but takes no user input
    // until the time is up; input that arrived meanwhile is handled by the next pump().
    virtual void wait(int ms) = 0;
    // Modal message box with one OK button; returns once it is closed.
    virtual void message(const QString& text, const QString& title) = 0;
    // Screen size in twips (1/1440 inch).
    virtual QSize screenTwips() const = 0;
    // Twips per pixel of the screen (15 at 96 DPI).
    virtual double twipsPerPixel() const = 0;
    // Folder of the program's own data files, without a trailing separator.
    virtual QString programFolder() const = 0;
    // The user's own data folder of the program, without a trailing separator; empty when there is none.
    // It need not exist.
    virtual QString userDataFolder() const = 0;
    virtual bool fileExists(const QString& path) const = 0;
    // A key press or release as if typed, delivered to the widget that has the focus.
    virtual void sendKey(Qt::Key key, bool press) = 0;
    // End the program at once.
    virtual void quit() = 0;

    // A data file of the program, from a relative path that begins with a separator and is written with "\":
    // the user's own file of that name when there is one, else the program folder's. Empty when the path would
    // lead out of the folders (a ".." part), so nothing outside them is ever opened.
    QString dataPath(const QString& relative) const;
    // A data file that is part of the program, such as a page that may read local files: always the program
    // folder's, whatever the user's folder holds. Empty for a path with a ".." part, as above.
    QString installedDataPath(const QString& relative) const;
};

}  // namespace ui

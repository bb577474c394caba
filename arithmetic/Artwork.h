#pragma once

#include <QImage>
#include <QSize>

#include <future>

// The trainer's own pictures, drawn in code so they stay sharp at any screen size. Each is drawn on an image,
// which any thread may do.
namespace kalvo::artwork {

// The main panel: sky, sun, clouds and a meadow with flowers.
QImage panel(QSize size);
QImage star(int size);
QImage apple(int size);
QImage pencil(int size);
QImage balloons(int size);

// The window's pictures at the sizes it shows them.
struct Pictures {
    QImage panel, star, apple, pencil, balloons;
};

// Draws the window's pictures on a thread of their own, while the window's controls are made.
std::future<Pictures> drawInBackground(QSize panelSize);

}  // namespace kalvo::artwork

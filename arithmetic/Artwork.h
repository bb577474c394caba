#pragma once

#include <QPixmap>

// The trainer's own pictures, drawn in code so they stay sharp at any screen size.
namespace kalvo::artwork {

// The main panel: sky, sun, clouds and a meadow with flowers.
QPixmap panel(QSize size);
QPixmap star(int size);
QPixmap apple(int size);
QPixmap pencil(int size);
QPixmap balloons(int size);

}  // namespace kalvo::artwork

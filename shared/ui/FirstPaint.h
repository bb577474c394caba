#pragma once

#include <functional>

class QWidget;

namespace ui {

// Runs `then` once, when the event loop next turns after the window's first paint, so that start-up work the
// first picture does not need (opening files and devices) waits until the window is on the screen.
void afterFirstPaint(QWidget* window, std::function<void()> then);

}  // namespace ui

#pragma once

class QLabel;

namespace vorda {

// Lets a label that takes clicks through its mouse events (the quiz's choices, its question and its replay
// pictures) be pressed through the accessibility bus: it answers there as a push button whose "Press" action
// delivers a left press and release at its middle, so the action runs the very handlers that a click runs.
// Call it before the label is first seen by the accessibility bus.
void makePressable(QLabel* label);

}  // namespace vorda

#pragma once

#include <QLabel>

namespace vorda {

// A label that takes clicks through its mouse events (the quiz's choices, its question and its replay pictures).
// On the accessibility bus it answers as a push button whose "Press" action delivers a left press and release at
// its middle, so the action runs the very handlers that a click runs.
class PressableLabel : public QLabel {
    Q_OBJECT
public:
    explicit PressableLabel(const QString& caption = {}, QWidget* parent = nullptr);
};

}  // namespace vorda

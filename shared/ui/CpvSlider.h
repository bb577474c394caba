#pragma once

#include <QSlider>

namespace ui {

// The volume slider: a horizontal slider holding a whole number from 0 to 100. Change() is emitted for every
// new position, whether dragged, clicked, typed or set by the program.
class CpvSlider : public QSlider {
    Q_OBJECT
public:
    explicit CpvSlider(QWidget* parent = nullptr);

signals:
    void Change(int value);
};

}  // namespace ui

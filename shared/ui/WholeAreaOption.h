#pragma once

#include <QRadioButton>

namespace ui {

// An option button that takes a click anywhere inside its own rectangle, not only on its mark and caption: a child
// aims at the middle of an option, and an option without a caption of its own is otherwise clickable on its
// 13-pixel mark alone. It stays a QRadioButton to everything else (no meta-object of its own), so styles and the
// accessibility layer treat it as one.
class WholeAreaOption : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace ui

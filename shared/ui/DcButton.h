#pragma once

#include "HeldKey.h"

#include <QPushButton>

namespace ui {

// The push button of all three programs. Besides a mouse click it clicks on Enter, Return and Space while it
// has the focus, so a child can practise with the keyboard alone. A held key clicks once, whether or not its
// repeats come flagged.
class DcButton : public QPushButton {
    Q_OBJECT
public:
    explicit DcButton(const QString& caption = {}, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    HeldKey heldKey_;
};

}  // namespace ui

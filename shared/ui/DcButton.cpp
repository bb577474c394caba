/*
 * A push button that clicks on a press of Enter, Return or Space, and paints itself as a rounded
 * gradient. Each release of those keys is recorded in heldKey_. The next press is then checked
 * against it, so a held key clicks only once.
 */
#include "DcButton.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace ui {

DcButton::DcButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // With auto-default off, focusing the button inside a dialog does not make it the dialog's
    // default button.
    setAutoDefault(false);
}

void DcButton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        // A press counts as held if Qt flags it as auto-repeat or it matches the last recorded
        // release. It is accepted either way, so QPushButton never also handles these keys.
        const bool held = event->isAutoRepeat() || heldKey_.continuedBy(*event);
        if (!held && isEnabled()) click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// The release is kept from QPushButton as well, which would otherwise click again on the Space
// release.
void DcButton::keyReleaseEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        heldKey_.released(*event);
        event->accept();
        return;
    }
    QPushButton::keyReleaseEvent(event);
}

void DcButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A 2-pixel inset keeps the 3-pixel focus outline inside the widget.
    const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
    const qreal radius = box.height() / 3;

    QColor top(255, 196, 61), bottom(255, 140, 26);
    // Disabled grey takes precedence over pressed (gradient flipped), which takes precedence over
    // hover (top lightened).
    if (!isEnabled()) {
        top = QColor(214, 214, 214);
        bottom = QColor(180, 180, 180);
    } else if (isDown()) {
        std::swap(top, bottom);
    } else if (underMouse()) {
        top = top.lighter(110);
    }
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    painter.fillPath(shape, fill);
    painter.setPen(QPen(hasFocus() ? QColor(40, 110, 220) : QColor(200, 110, 20), hasFocus() ? 3 : 1.5));
    painter.drawPath(shape);

    painter.setPen(isEnabled() ? QColor(90, 40, 0) : QColor(120, 120, 120));
    painter.setFont(font());
    painter.drawText(box, Qt::AlignCenter, text());
}

}  // namespace ui

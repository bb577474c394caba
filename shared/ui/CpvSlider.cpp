/*
 * Sets up a 0–100 slider that takes keyboard focus, moves 1 per arrow key and 10 per page, and has
 * a rounded style. It passes every valueChanged on as Change.
 */
#include "CpvSlider.h"

namespace ui {

CpvSlider::CpvSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setRange(0, 100);
    setSingleStep(1);
    setPageStep(10);
    setFocusPolicy(Qt::StrongFocus);
    // The handle's -8px vertical margin lets the 24px round handle overhang the 10px groove
    // evenly.
    setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal { height: 10px; border-radius: 5px; background: #cfe8ff; }"
        "QSlider::sub-page:horizontal { border-radius: 5px; background: #4aa3ff; }"
        "QSlider::handle:horizontal { width: 24px; margin: -8px 0; border-radius: 12px;"
        " background: #ff8c1a; border: 2px solid #ffffff; }"));
    connect(this, &QSlider::valueChanged, this, &CpvSlider::Change);
}

}  // namespace ui

/*
 * Makes fonts in one fixed family with a sans-serif fallback hint, and sets the 12-point regular
 * one as the application default.
 */
#include "ChildFont.h"

#include <QApplication>

namespace ui {

QFont childFont(qreal pointSize, bool bold) {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void useChildFont() { QApplication::setFont(childFont(12)); }

}  // namespace ui

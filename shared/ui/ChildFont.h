#pragma once

#include <QFont>

namespace ui {

// The suite's Chinese typeface (Simplified forms) at a point size.
QFont childFont(qreal pointSize, bool bold = false);
// Makes the suite's typeface the application's default.
void useChildFont();

}  // namespace ui

#pragma once

#include <QString>

class QWidget;

namespace ui {

// Modal message box with a text, a title and one OK button ("确定").
void showMessage(QWidget* parent, const QString& text, const QString& title);

}  // namespace ui

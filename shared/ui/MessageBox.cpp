/*
 * Builds an information box with no standard buttons, adds one accept button with a Chinese
 * caption, and runs it modally.
 */
#include "MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

namespace ui {

void showMessage(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::NoButton, parent);
    box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    box.exec();
}

}  // namespace ui

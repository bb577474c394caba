/*
 * Builds the note about the user's data folder, and a wrapped, mouse-selectable label that shows
 * it in the child font at the given point size.
 */
#include "UserDataLabel.h"

#include "ChildFont.h"

#include <QLabel>

namespace ui {

QString userDataNote(const QString& folder) {
    // The leading spaces indent both lines of the note alike.
    return QStringLiteral("    家长自己的数据文件请放在：\n    ") + folder;
}

QLabel* makeUserDataLabel(const QString& folder, QWidget* parent, qreal points) {
    auto* label = new QLabel(userDataNote(folder), parent);
    label->setObjectName(QStringLiteral("labdatafolder"));
    label->setFont(childFont(points));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace ui

#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QAction;
class QMenu;
class QWidget;

namespace pinyin::testing {

// Input as a person gives it, handed to Qt the way the window system hands it over: a pointer click goes to the
// window under the pointer (an open popup menu or modal window lies on top), a key to the window that has the
// focus. Qt routes them on from there as it routes real input: to the widget under the pointer or the focus
// widget, held back from windows behind a modal one.
void clickAt(QPoint global);
// Presses the left button at from, moves the pointer to `to` in small steps with the button held, and lets go.
void dragFromTo(QPoint from, QPoint to);
void pressKey(Qt::Key key, const QString& text = {});

// The middle of a widget on the screen.
QPoint centreOf(const QWidget& widget);
// Where a menu bar's entry and then an item of its menu are clicked to choose the item: the entry's middle, then
// the item's middle in the menu as it pops up below the entry.
QPoint entryCentre(const QWidget& menuBar, QAction* entry);
QPoint itemCentre(const QWidget& menuBar, QAction* entry, QMenu& menu, QAction* item);

}  // namespace pinyin::testing

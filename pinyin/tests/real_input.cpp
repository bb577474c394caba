/*
 * Feeds synthetic pointer and key events into Qt through QWindowSystemInterface, the entry point a
 * platform plugin uses for real input, so Qt's own routing picks the receiving widget, applies
 * modality and moves focus. Each event is followed by processEvents so it is fully delivered
 * before the next one arrives. The point helpers turn widgets and menu items into global screen
 * positions for those events.
 */
#include "real_input.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace pinyin::testing {

namespace {

// The window a click at this point of the screen lands on: an open popup menu or a modal window lies above the
// others.
QWindow* windowAt(QPoint global) {
    // The popup is checked before the modal window, so a menu opened over a modal dialog gets the
    // click.
    for (QWidget* top : {QApplication::activePopupWidget(), QApplication::activeModalWidget()}) {
        if (top && top->isVisible() && top->frameGeometry().contains(global)) return top->windowHandle();
    }
    // When no top-level window covers the point this is null, and clickAt and dragFromTo then send
    // nothing.
    return QGuiApplication::topLevelAt(global);
}

}  // namespace

void clickAt(QPoint global) {
    QWindow* window = windowAt(global);
    if (!window) return;
    const QPointF local = window->mapFromGlobal(QPointF(global));
    QWindowSystemInterface::handleMouseEvent(window, local, QPointF(global), Qt::LeftButton, Qt::LeftButton,
                                             QEvent::MouseButtonPress);
    // Delivering the press before the release lets its effects, such as a menu popping up, happen
    // first, as they would with a real button.
    QCoreApplication::processEvents();
    QWindowSystemInterface::handleMouseEvent(window, local, QPointF(global), Qt::NoButton, Qt::LeftButton,
                                             QEvent::MouseButtonRelease);
    QCoreApplication::processEvents();
}

void dragFromTo(QPoint from, QPoint to) {
    QWindow* window = windowAt(from);
    if (!window) return;
    // Every event goes to the window under `from`, even where `to` lies outside it. Each step
    // divides the offset by 12 and rounds, so from (0,0) to (100,0) the first move lands on (8,0)
    // and the twelfth exactly on `to`.
    constexpr int kSteps = 12;
    const auto send = [&](QPoint global, Qt::MouseButtons buttons, QEvent::Type type) {
        QWindowSystemInterface::handleMouseEvent(window, window->mapFromGlobal(QPointF(global)), QPointF(global),
                                                 buttons, Qt::LeftButton, type);
        QCoreApplication::processEvents();
    };
    send(from, Qt::LeftButton, QEvent::MouseButtonPress);
    for (int i = 1; i <= kSteps; ++i) send(from + (to - from) * i / kSteps, Qt::LeftButton, QEvent::MouseMove);
    send(to, Qt::NoButton, QEvent::MouseButtonRelease);
}

void pressKey(Qt::Key key, const QString& text) {
    // The offscreen platform forgets the focus window when a popup menu closes; a window system gives the keyboard
    // back to the active window then.
    QWindow* window = QGuiApplication::focusWindow();
    // Without a focus window the key goes to the active top-level window instead; with neither,
    // nothing is sent.
    if (!window && QApplication::activeWindow()) window = QApplication::activeWindow()->windowHandle();
    if (!window) return;
    QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::processEvents();
    QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::processEvents();
}

QPoint centreOf(const QWidget& widget) { return widget.mapToGlobal(widget.rect().center()); }

QPoint entryCentre(const QWidget& menuBar, QAction* entry) {
    // The caller must pass a QMenuBar, because actionGeometry is read from it.
    const auto& bar = static_cast<const QMenuBar&>(menuBar);
    return bar.mapToGlobal(bar.actionGeometry(entry).center());
}

QPoint itemCentre(const QWidget& menuBar, QAction* entry, QMenu& menu, QAction* item) {
    // An open menu reports where its item really is.
    if (menu.isVisible()) return menu.mapToGlobal(menu.actionGeometry(item).center());
    const auto& bar = static_cast<const QMenuBar&>(menuBar);
    // A closed menu has no position yet, so the item is placed relative to where the menu will pop
    // up. With the entry's bottom-left at (40,22) and the item's centre at (30,10) inside the
    // menu, the result is (70,32).
    const QPoint below = bar.mapToGlobal(bar.actionGeometry(entry).bottomLeft());
    return below + menu.actionGeometry(item).center();
}

}  // namespace pinyin::testing

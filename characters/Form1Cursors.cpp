#include "Form1.h"

#include <QListWidget>
#include <QToolBar>

namespace vorda {

// The one place that sets the pointer over the toolbar ("\tu\shubiao.ani") and over the lesson list
// ("\tu\dongwu2.ani"). Until animated cursor files can be read, both show a pointing hand.
void Form1::setPointerImages() {
    toolbarcursor_ = QCursor(Qt::PointingHandCursor);
    listcursor_ = QCursor(Qt::PointingHandCursor);
    Toolbar1->setCursor(toolbarcursor_);
    List1->viewport()->setCursor(listcursor_);
}

void Form1::restorePointerImages() {
    Toolbar1->unsetCursor();
    List1->viewport()->unsetCursor();
}

}  // namespace vorda

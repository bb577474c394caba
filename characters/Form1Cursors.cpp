#include "Form1.h"

#include "AnimatedCursor.h"
#include "Shell.h"

#include <QListWidget>
#include <QToolBar>

namespace vorda {

// The animated pointers over the toolbar ("\tu\shubiao.ani") and over the lesson list ("\tu\dongwu2.ani").
// Without a readable file the pointer there is a pointing hand.
void Form1::setPointerImages() {
    Toolbar1->setCursor(Qt::PointingHandCursor);
    List1->viewport()->setCursor(Qt::PointingHandCursor);
    toolbarcursor_ = ui::AnimatedCursor::fromFile(Toolbar1, shell_.dataPath(QStringLiteral("\\tu\\shubiao.ani")));
    listcursor_ = ui::AnimatedCursor::fromFile(List1->viewport(), shell_.dataPath(QStringLiteral("\\tu\\dongwu2.ani")));
}

// The normal pointer comes back over both at shut-down.
void Form1::restorePointerImages() {
    if (toolbarcursor_) toolbarcursor_->restore();
    if (listcursor_) listcursor_->restore();
    toolbarcursor_.reset();
    listcursor_.reset();
    Toolbar1->unsetCursor();
    List1->viewport()->unsetCursor();
}

}  // namespace vorda

#include "ToolbarIconEngine.h"

#include "Form1Artwork.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace vorda {

void ToolbarIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
}

// Scaled down smoothly from the picture's own size, and greyed by the style for a disabled button, as Qt does for
// an icon made from a pixmap.
QPixmap ToolbarIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
    QPixmap& shown = shown_[{size.width(), size.height(), static_cast<int>(mode)}];
    if (!shown.isNull()) return shown;
    if (drawn_.isNull()) drawn_ = artwork::toolbarImage(index_);
    shown = drawn_.size() == size ? drawn_ : drawn_.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (mode != QIcon::Normal) {
        QStyleOption option;
        option.palette = QApplication::palette();
        shown = QApplication::style()->generatedIconPixmap(mode, shown, &option);
    }
    return shown;
}

}  // namespace vorda

#include "WindowFit.h"

#include <QScreen>
#include <QWidget>

namespace editor {

namespace {

const QSize ownSize{1280, 760};
// What a window manager's frame may take: borders and a title bar.
const QSize frameRoom{16, 32};

}  // namespace

void showFitted(QWidget& window) {
    const QRect free = window.screen()->availableGeometry();
    const QSize framed = ownSize + frameRoom;
    if (framed.width() <= free.width() && framed.height() <= free.height()) {
        window.resize(ownSize);
        window.show();
        return;
    }
    window.resize(free.size() - frameRoom);
    window.move(free.topLeft());
    window.showMaximized();
}

}  // namespace editor

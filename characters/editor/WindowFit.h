#pragma once

class QWidget;

namespace editor {

// Shows the editor's window at its own size, 1280×760, where the screen's free area has room for that and a window
// frame; on a smaller screen (1366×768, 1280×800, 1024×768) it fills the free area, maximized where a window
// manager does that, else sized to it with room for a frame.
void showFitted(QWidget& window);

}  // namespace editor

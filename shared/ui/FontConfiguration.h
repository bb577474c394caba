#pragma once

#include <future>

namespace ui {

// Reads the system's font configuration (fontconfig's files and the caches of the font folders) on a thread of its
// own and returns at once, so that the reading goes on while the window system starts. Wait on the returned future
// before the first text is laid out or drawn: until it is ready, the window toolkit would read it a second time.
std::future<void> readFontConfigurationAhead();

}  // namespace ui

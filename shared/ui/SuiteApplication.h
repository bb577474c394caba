#pragma once

#include <QApplication>

#include <functional>
#include <future>

namespace ui {

namespace detail {
// Starts reading the font configuration before the application is made (see SuiteApplication).
struct FontsReadAhead {
    explicit FontsReadAhead(const std::function<void()>& alongside);
    std::future<void> fontsRead;
};
}  // namespace detail

// The application of every program of the suite, started the same way: the font configuration is read on a thread
// of its own while `alongside` runs (work that need not wait for the window system, such as opening the mixer in the
// background) and while the application connects to the window system; then the suite's typeface becomes the default
// and Qt's own texts are Chinese (useChineseQtTexts); SIGTERM, SIGINT and SIGHUP end the event loop (quitOnSignals).
class SuiteApplication : private detail::FontsReadAhead, public QApplication {
public:
    SuiteApplication(int& argc, char** argv, const std::function<void()>& alongside = {});
};

}  // namespace ui

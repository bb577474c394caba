/*
 * Orders start-up through the base classes. FontsReadAhead is listed first, so it starts the font
 * read and runs `alongside` before QApplication connects to the window system.
 */
#include "SuiteApplication.h"

#include "ChildFont.h"
#include "ChineseQtTexts.h"
#include "FontConfiguration.h"
#include "QuitOnSignals.h"

namespace ui {

detail::FontsReadAhead::FontsReadAhead(const std::function<void()>& alongside)
    : fontsRead(readFontConfigurationAhead()) {
    if (alongside) alongside();
}

SuiteApplication::SuiteApplication(int& argc, char** argv, const std::function<void()>& alongside)
    : FontsReadAhead(alongside), QApplication(argc, argv) {
    // Waits here, once QApplication exists, for the read that the base class started.
    fontsRead.wait();
    useChildFont();
    useChineseQtTexts(this);
    quitOnSignals(*this);
}

}  // namespace ui

#pragma once

#include "Shell.h"

namespace ui {

// The shell of a real program: Qt's event loop, the primary screen and the executable's folder.
class QtShell : public Shell {
public:
    void pump() override;
    void wait(int ms) override;
    void message(const QString& text, const QString& title) override;
    QSize screenTwips() const override;
    double twipsPerPixel() const override;
    QString programFolder() const override;
    bool fileExists(const QString& path) const override;
    void sendKey(Qt::Key key, bool press) override;
    void quit() override;
};

}  // namespace ui

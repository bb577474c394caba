#pragma once

#include "Shell.h"

namespace ui {

// The shell of a real program: Qt's event loop, the primary screen and the data folders. The program folder is
// the executable's folder, or its subfolder "data" where there is one: an installed program keeps its data apart
// from its executable and links that folder in. `program` names the user's own data folder
// (quenby-suite/<program> under XDG_DATA_HOME, read once at start).
class QtShell : public Shell {
public:
    explicit QtShell(const QString& program);

    void pump() override;
    void wait(int ms) override;
    void message(const QString& text, const QString& title) override;
    QSize screenTwips() const override;
    double twipsPerPixel() const override;
    QString programFolder() const override;
    QString userDataFolder() const override { return userFolder_; }
    bool fileExists(const QString& path) const override;
    void sendKey(Qt::Key key, bool press) override;
    void quit() override;

private:
    QString userFolder_;
};

}  // namespace ui

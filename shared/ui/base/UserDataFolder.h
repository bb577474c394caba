#pragma once

#include <QString>

namespace ui {

// The user's own data folder of a program: $XDG_DATA_HOME/quenby-suite/<program>, or
// $HOME/.local/share/quenby-suite/<program> when XDG_DATA_HOME is unset, empty or relative (the base directory
// rules ignore relative values). Empty when neither gives an absolute folder: there is then no user folder.
QString userDataFolder(const QString& xdgDataHome, const QString& home, const QString& program);

}  // namespace ui

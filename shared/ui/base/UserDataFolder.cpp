/*
 * Picks an absolute XDG data home, or else home plus .local/share, then appends the suite folder
 * and the program name.
 */
#include "UserDataFolder.h"

#include <QDir>

namespace ui {

QString userDataFolder(const QString& xdgDataHome, const QString& home, const QString& program) {
    QString base;
    if (QDir::isAbsolutePath(xdgDataHome))
        base = xdgDataHome;
    else if (QDir::isAbsolutePath(home))
        base = home + QStringLiteral("/.local/share");
    if (base.isEmpty() || program.isEmpty()) return {};
    // cleanPath removes doubled separators, so base "/x/" gives "/x/quenby-suite/p" rather than
    // "/x//quenby-suite/p".
    return QDir::cleanPath(base + QStringLiteral("/quenby-suite/") + program);
}

}  // namespace ui

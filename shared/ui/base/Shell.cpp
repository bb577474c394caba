#include "Shell.h"

#include <QStringList>

namespace ui {

QString Shell::dataPath(const QString& relative) const {
    QString path = relative;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.split(QLatin1Char('/')).contains(QStringLiteral(".."))) return {};
    const QString user = userDataFolder();
    if (!user.isEmpty() && fileExists(user + path)) return user + path;
    return programFolder() + path;
}

}  // namespace ui

#include "Shell.h"

namespace ui {

QString Shell::dataPath(const QString& relative) const {
    QString path = relative;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return programFolder() + path;
}

}  // namespace ui

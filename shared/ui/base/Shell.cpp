/*
 * Resolves relative data paths against the user folder first and then the program folder, giving
 * an empty string for any path with a ".." part.
 */
#include "Shell.h"

#include <QStringList>
#include <optional>

namespace ui {

namespace {

// The relative path with "/" separators; nothing when a part of it is "..".
std::optional<QString> insideFolder(const QString& relative) {
    QString path = relative;
    // Backslashes become slashes before the split, so "\..\x" is caught just as "/../x" is.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.split(QLatin1Char('/')).contains(QStringLiteral(".."))) return std::nullopt;
    return path;
}

}  // namespace

QString Shell::dataPath(const QString& relative) const {
    const std::optional<QString> path = insideFolder(relative);
    if (!path) return {};
    const QString user = userDataFolder();
    // For example, "\a.txt" becomes "/a.txt", which is tried as user + "/a.txt" before
    // programFolder() + "/a.txt".
    if (!user.isEmpty() && fileExists(user + *path)) return user + *path;
    return programFolder() + *path;
}

QString Shell::installedDataPath(const QString& relative) const {
    const std::optional<QString> path = insideFolder(relative);
    return path ? programFolder() + *path : QString();
}

}  // namespace ui

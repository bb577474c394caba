#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace content {

// Writes text as the file name in dir, replacing what was there, for the table readers' tests; returns its path.
inline QString writeTableFile(const QTemporaryDir& dir, const QString& name, const char* text) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(text);
    return path;
}

}  // namespace content

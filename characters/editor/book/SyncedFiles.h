#pragma once

#include <QByteArray>
#include <QString>

// File operations of a save that reach the disk before they return. Each returns 0 on success, else the errno
// of the failure.
namespace editor::synced {

// Writes bytes into a new file at path (replacing one there) and flushes it.
int writeFile(const QString& path, const QByteArray& bytes);
// Copies a file into a new file at path (replacing one there) and flushes it.
int copyFile(const QString& from, const QString& to);
// Flushes a file or a folder.
int flush(const QString& path);
// Keeps the file at path also under backup (replacing an older backup), without copying when the file system
// allows a second name.
int keepBackup(const QString& path, const QString& backup);
// Renames from over to.
int rename(const QString& from, const QString& to);

}  // namespace editor::synced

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
// Gives the file at path a second name, copy (a new file), without copying when links are allowed and the file
// system has them (vfat, exfat have none). The two must then never be written in place, only replaced.
int keepCopy(const QString& path, const QString& copy, bool mayLink);
// Renames from over to.
int rename(const QString& from, const QString& to);
// Removes a file; one that is not there counts as removed.
int remove(const QString& path);

}  // namespace editor::synced

#pragma once

#include "DatabaseFiles.h"
#include "SafeReplace.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

namespace editor {

class FolderLock;

// One dated backup of a lesson database: its database, voice file and pictures as they were at a save, kept in
// backup/<yyyyMMdd-HHmmss>/ under the same names, dated by when they had been saved.
struct Backup {
    QString folder;
    QDateTime saved;
};

namespace backups {

// How many backups stay after a save.
inline constexpr int kept = 5;

// The complete backups of a database, newest first.
QVector<Backup> list(const DatabaseFiles& files);
// The files of the database that are there now: the database, its voice file and its pictures.
QStringList present(const DatabaseFiles& files);
// Where a file of the database lies in a backup.
QString inBackup(const QString& backupFolder, const DatabaseFiles& files, const QString& file);

// What keep() did: the new backup (empty when there was nothing to keep), or the failure (errno) and its file.
struct Kept {
    QString folder;
    int error = 0;
    QString file;
};
// Keeps the present files in a new backup, complete and flushed before it takes its name; a failure leaves no
// backup behind and the older ones as they were.
Kept keep(const DatabaseFiles& files, Links links);
// Removes the backups beyond the newest `kept`, and what an interrupted keep() left.
void prune(const DatabaseFiles& files);

}  // namespace backups

// Puts a backup back: the files as they are now are kept as a backup first, then the backup's database, voice
// file and pictures replace them (pictures it did not have go), all or nothing. The caller holds the lock.
SaveResult restoreBackup(const DatabaseFiles& files, const Backup& backup, const FolderLock& lock,
                         StepHook hook = {});

}  // namespace editor

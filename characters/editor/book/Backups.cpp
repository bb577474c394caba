/*
 * Makes, lists, prunes and restores dated backups of a lesson database's files. keep copies the
 * present files into a "<name>.part" folder, flushes it and only then renames it to its final
 * name. list only takes folders named like a stamp that hold the database, so it never picks up a
 * half-made backup. prune removes such leftovers and every backup beyond the newest kept ones.
 * restoreBackup turns a backup into a list of file changes and hands them to SafeReplace under the
 * caller's lock.
 */
#include "Backups.h"

#include "FolderLock.h"
#include "SaveMessages.h"
#include "SyncedFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace editor {

namespace backups {

namespace {

const QString stampFormat = QStringLiteral("yyyyMMdd-HHmmss");
const QString unfinished = QStringLiteral(".part");

// Takes only regular *.tu files directly in the folder, sorted by name; a missing folder gives an
// empty list.
QStringList pictures(const QString& folder) {
    QStringList out;
    for (const QFileInfo& f : QDir(folder).entryInfoList({QStringLiteral("*.tu")}, QDir::Files, QDir::Name))
        out << f.absoluteFilePath();
    return out;
}

// The name of a new backup: when the database was saved, made unique.
QString newName(const DatabaseFiles& files) {
    const QFileInfo database(files.database());
    const QString stamp = (database.exists() ? database.lastModified() : QDateTime::currentDateTime()).toString(stampFormat);
    QString name = stamp;
    // The database's modification time is used, and the current time only when there is no
    // database. If that stamp's folder exists, -2, -3 and so on are tried: with <stamp> and
    // <stamp>-2 taken, the name becomes <stamp>-3.
    for (int n = 2; QFileInfo::exists(files.backupFolder() + QLatin1Char('/') + name); ++n)
        name = stamp + QLatin1Char('-') + QString::number(n);
    return name;
}

}  // namespace

QVector<Backup> list(const DatabaseFiles& files) {
    // The anchored pattern keeps out the ".part" folders of unfinished keeps and any other folder.
    static const QRegularExpression name(QStringLiteral("^(\\d{8}-\\d{6})(-\\d+)?$"));
    const QString databaseName = QFileInfo(files.database()).fileName();
    QVector<Backup> out;
    for (const QFileInfo& entry : QDir(files.backupFolder()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = name.match(entry.fileName());
        if (!match.hasMatch() || !QFileInfo(entry.absoluteFilePath() + QLatin1Char('/') + databaseName).isFile()) continue;
        out.append({entry.absoluteFilePath(), QDateTime::fromString(match.captured(1), stampFormat)});
    }
    // Newest save first; two backups with one stamp are ordered by folder name, descending.
    std::sort(out.begin(), out.end(), [](const Backup& a, const Backup& b) {
        return a.saved != b.saved ? a.saved > b.saved : a.folder > b.folder;
    });
    return out;
}

QStringList present(const DatabaseFiles& files) {
    QStringList out;
    for (const QString& f : {files.database(), files.voice()})
        if (QFileInfo(f).isFile()) out << f;
    return out + pictures(files.pictureFolder());
}

QString inBackup(const QString& backupFolder, const DatabaseFiles& files, const QString& file) {
    // The database goes in the backup's top folder under its file name. A database not named as
    // vorda reads lies outside the folder that holds its other files, so a path relative to that
    // folder would lead up out of the backup.
    const QString relative = file == files.database() ? QFileInfo(file).fileName() : QDir(files.folder()).relativeFilePath(file);
    return backupFolder + QLatin1Char('/') + relative;
}

Kept keep(const DatabaseFiles& files, Links links) {
    const QStringList now = present(files);
    // With nothing to copy, the result has an empty folder and error 0, and no backup is made.
    if (now.isEmpty()) return {};
    const QString name = newName(files);
    const QString part = files.backupFolder() + QLatin1Char('/') + name + unfinished;
    // A .part folder of the same name, left by an interrupted keep, is cleared first.
    QDir(part).removeRecursively();
    const auto fail = [&part](int error, const QString& file) {
        QDir(part).removeRecursively();
        return Kept{QString(), error, file};
    };
    QStringList folders{files.backupFolder(), part};
    for (const QString& file : now) {
        const QString copy = inBackup(part, files, file);
        const QString folder = QFileInfo(copy).absolutePath();
        // A folder that cannot be made is reported as EACCES against that folder.
        if (!QDir().mkpath(folder)) return fail(EACCES, folder);
        if (!folders.contains(folder)) folders << folder;
        if (const int e = synced::keepCopy(file, copy, links == Links::Try)) return fail(e, copy);
    }
    // Walking the collected folders backwards flushes the subfolders made for the copies first,
    // then the .part folder, and the backup folder last.
    for (auto it = folders.crbegin(); it != folders.crend(); ++it)
        if (const int e = synced::flush(*it)) return fail(e, *it);
    const QString done = files.backupFolder() + QLatin1Char('/') + name;
    // The rename is the step that makes the backup visible to list.
    if (const int e = synced::rename(part, done)) return fail(e, done);
    // When only the final flush fails, the backup already stands under its name, so its folder is
    // returned together with the error.
    if (const int e = synced::flush(files.backupFolder())) return Kept{done, e, files.backupFolder()};
    return {done, 0, {}};
}

void prune(const DatabaseFiles& files) {
    for (const QFileInfo& entry : QDir(files.backupFolder()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (entry.fileName().endsWith(unfinished)) QDir(entry.absoluteFilePath()).removeRecursively();
    const QVector<Backup> all = list(files);
    // list is newest first, so removing from index kept onward leaves the newest five.
    for (int i = kept; i < all.size(); ++i) QDir(all.at(i).folder).removeRecursively();
}

}  // namespace backups

SaveResult restoreBackup(const DatabaseFiles& files, const Backup& backup, const FolderLock& lock, StepHook hook) {
    const QString database = backups::inBackup(backup.folder, files, files.database());
    // A backup without a database file is refused before anything is changed.
    if (!QFileInfo(database).isFile()) return {false, savemessage::cannotRead(QDir::toNativeSeparators(database))};
    QVector<FileChange> changes{FileChange::copy(FileChange::Kind::Database, files.database(), database)};
    const QString voice = backups::inBackup(backup.folder, files, files.voice());
    // A voice file in the backup is copied in; without one, a present voice file is removed, so
    // the voice file matches the backup.
    if (QFileInfo(voice).isFile())
        changes << FileChange::copy(FileChange::Kind::Voice, files.voice(), voice);
    else if (QFileInfo(files.voice()).isFile())
        changes << FileChange::removal(FileChange::Kind::Voice, files.voice());
    QStringList kept;
    // Every picture of the backup is copied back and its target remembered; the next loop removes
    // present pictures not among them.
    for (const QString& picture : backups::pictures(backups::inBackup(backup.folder, files, files.pictureFolder()))) {
        const QString target = files.pictureFolder() + QLatin1Char('/') + QFileInfo(picture).fileName();
        changes << FileChange::copy(FileChange::Kind::Picture, target, picture);
        kept << target;
    }
    for (const QString& picture : backups::pictures(files.pictureFolder()))
        if (!kept.contains(picture)) changes << FileChange::removal(FileChange::Kind::Picture, picture);
    // All changes go to SafeReplace in one run.
    return SafeReplace(files, std::move(hook)).run(changes, lock);
}

}  // namespace editor

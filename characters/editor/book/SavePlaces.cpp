/*
 * Decides where the editor saves and converts lesson databases, from the Shell's paths and a
 * mayWrite predicate. Databases in the program folder or the one vorda reads are redirected to the
 * user's database; others stay where they are. check and freeName apply the same rules to names: a
 * database and its companion folder (DatabaseFiles::folder) must both be writable, and a companion
 * name taken by a file blocks a name unless DatabaseFiles reports it read by vorda.
 */
#include "SavePlaces.h"

#include "DatabaseFiles.h"
#include "SaveMessages.h"
#include "Shell.h"

#include <QDir>
#include <QFileInfo>
#include <unistd.h>

namespace editor {

namespace {

QString absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

// Whether path lies inside folder, also when one of them is reached through a link.
bool within(const QString& path, const QString& folder) {
    // An empty folder contains nothing.
    if (folder.isEmpty()) return false;
    // The added "/" keeps "/a/bc" from counting as inside "/a/b".
    if (absolute(path).startsWith(absolute(folder) + QLatin1Char('/'))) return true;
    // The parent is resolved because path itself may not exist yet; a missing one resolves empty
    // and gives false.
    const QString real = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    return !real.isEmpty() && !realFolder.isEmpty() && (real == realFolder || real.startsWith(realFolder + QLatin1Char('/')));
}

QString folderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

}  // namespace

bool folderIsWritable(const QString& folder) {
    QFileInfo info(folder);
    // A folder still to be made counts as its nearest existing parent.
    while (!info.exists()) {
        const QString parent = info.absolutePath();
        // At the root the parent is the entry itself, so nothing exists up to there and the folder
        // is not writable.
        if (parent == info.absoluteFilePath()) return false;
        info = QFileInfo(parent);
    }
    return info.isDir() && ::access(QFile::encodeName(info.absoluteFilePath()).constData(), W_OK) == 0;
}

SavePlaces::SavePlaces(const ui::Shell& shell, Writable mayWrite) : shell_(shell), mayWrite_(std::move(mayWrite)) {}

QString SavePlaces::vordaDatabase() const {
    const QString path = shell_.dataPath(DatabaseFiles::vordaPath);
    // An empty path stays empty instead of being made absolute.
    return path.isEmpty() ? path : absolute(path);
}

QString SavePlaces::userDatabase() const {
    const QString user = shell_.userDataFolder();
    return user.isEmpty() ? QString() : absolute(user + QLatin1Char('/') + DatabaseFiles::vordaName);
}

bool SavePlaces::shownByVorda(const QString& database) const {
    return sameFile(database, userDatabase()) || sameFile(database, vordaDatabase());
}

bool SavePlaces::inProgramFolder(const QString& path) const { return within(path, shell_.programFolder()); }

SavePlaces::SaveTarget SavePlaces::saveTarget(const QString& open) const {
    // Files from vorda's own places are never saved back there, even when writable.
    const bool vordas = inProgramFolder(open) || sameFile(open, vordaDatabase());
    const QString database = vordas ? userDatabase() : absolute(open);
    if (database.isEmpty()) return {};
    // The database's folder and its companion folder are both tested; the first one refused is
    // returned.
    for (const QString& folder : {folderOf(database), DatabaseFiles(database).folder()})
        if (!mayWrite_(folder)) return {QString(), folder};
    return {database, QString()};
}

SavePlaces::ConversionTarget SavePlaces::conversionTarget(const QString& jet) const {
    const QString user = userDatabase();
    const bool userFree = !user.isEmpty() && !taken(user);
    // Program-folder lessons go into a free, writable user database; elsewhere the Jet file's own
    // folder is used when writable.
    if (inProgramFolder(jet)) {
        if (userFree && mayWrite_(folderOf(user))) return {ConversionTarget::Kind::Into, user};
    } else if (mayWrite_(folderOf(jet))) {
        return {ConversionTarget::Kind::InPlace, absolute(jet)};
    }
    if (userFree) return {ConversionTarget::Kind::Ask, user};
    return {ConversionTarget::Kind::Ask,
            freeName(user.isEmpty() ? folderOf(jet) : folderOf(user), QFileInfo(jet).completeBaseName())};
}

SavePlaces::Chosen SavePlaces::check(const QString& chosen) const {
    QString path = absolute(chosen);
    // "book" becomes "book.dat"; a name that already has an ending keeps it.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".dat");
    const DatabaseFiles files(path);
    const QFileInfo companion(files.folder());
    if (QFileInfo(path).isDir()) return {path, savemessage::cannotWrite(QDir::toNativeSeparators(path)), false};
    // A file holding the companion folder's name would stop its voice and pictures from being
    // saved.
    if (!files.readByVorda() && companion.exists() && !companion.isDir())
        return {path, savemessage::companionTaken(QFileInfo(path).fileName(), QDir::toNativeSeparators(files.folder())), false};
    for (const QString& folder : {folderOf(path), files.folder()})
        if (!mayWrite_(folder)) return {path, savemessage::notWritable(QDir::toNativeSeparators(folder)), false};
    return {path, QString(), taken(path)};
}

bool SavePlaces::taken(const QString& database) {
    // A leftover voice file counts too, so a new database never takes over its clips.
    return QFileInfo::exists(database) || QFileInfo::exists(DatabaseFiles(database).voice());
}

QString SavePlaces::freeName(const QString& folder, const QString& base) {
    // Tries base.dat, base-2.dat, base-3.dat and so on until a name is free and its companion
    // folder is absent or not needed.
    for (int n = 1;; ++n) {
        const QString path = absolute(folder + QLatin1Char('/') + base + (n == 1 ? QString() : QLatin1Char('-') + QString::number(n)) +
                                      QStringLiteral(".dat"));
        const DatabaseFiles files(path);
        if (!taken(path) && (files.readByVorda() || !QFileInfo::exists(files.folder()))) return path;
    }
}

}  // namespace editor

/*
 * Derives the paths of a lesson database's files from the database's path, and looks up the files
 * a database actually uses. The constructor makes the path absolute and picks the folder that
 * holds the files; every other path is built on that folder. presentVoice and presentPicture fall
 * back from that folder to the database's own folder, then to vorda's data path.
 */
#include "DatabaseFiles.h"

#include "LessonLoader.h"
#include "Shell.h"

#include <QFileInfo>

namespace editor {

namespace {

// A data path as a path below a folder.
QString below(const QString& dataPath) { return QString(dataPath).replace(QLatin1Char('\\'), QLatin1Char('/')); }

}  // namespace

// The name is vorda's data path without its first character.
const QString DatabaseFiles::vordaName = vorda::lessonDatabasePath.mid(1);
const QString DatabaseFiles::vordaPath = vorda::lessonDatabasePath;
const QString DatabaseFiles::vordaVoicePath = vorda::voicePath;

DatabaseFiles::DatabaseFiles(const QString& database) : database_(QFileInfo(database).absoluteFilePath()) {
    const QFileInfo info(database_);
    // For example, /x/lessons.dat keeps its files in /x/lessons, and /x/zimbrel.dat keeps them in
    // /x. completeBaseName drops only the last suffix, so a.b.dat gives a.b.
    folder_ = readByVorda() ? info.absolutePath() : info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
}

QString DatabaseFiles::voice() const { return folder_ + below(vorda::voicePath); }

QString DatabaseFiles::pictureFolder() const { return folder_ + QStringLiteral("/tu"); }

QString DatabaseFiles::picture(const QString& num) const {
    const QString relative = vorda::picturePath(num);
    if (relative.isEmpty()) return {};
    return folder_ + below(relative);
}

QString DatabaseFiles::backupFolder() const { return folder_ + QStringLiteral("/backup"); }

QString DatabaseFiles::lockFile() const { return database_ + QStringLiteral(".lock"); }

bool DatabaseFiles::readByVorda() const { return QFileInfo(database_).fileName() == vordaName; }

bool sameFile(const QString& a, const QString& b) {
    // An empty path matches nothing. Canonical paths are compared only when both files exist,
    // because canonicalFilePath is empty for a missing file.
    if (a.isEmpty() || b.isEmpty()) return false;
    const QFileInfo fa(a), fb(b);
    return fa.absoluteFilePath() == fb.absoluteFilePath() ||
           (fa.exists() && fb.exists() && fa.canonicalFilePath() == fb.canonicalFilePath());
}

namespace {

// A data file of a database by its relative path as vorda writes it. A database under another name without a
// folder of its own was renamed from zimbrel.dat: its files lie beside it.
QString present(const DatabaseFiles& files, const QString& relative, const ui::Shell& shell) {
    const QString path = below(relative);
    // Uses the database's own folder when its named folder does not exist, and shell.dataPath when
    // the file is not in the chosen folder either.
    const QString folder = QFileInfo::exists(files.folder()) ? files.folder() : QFileInfo(files.database()).absolutePath();
    return QFileInfo::exists(folder + path) ? folder + path : shell.dataPath(relative);
}

}  // namespace

QString presentVoice(const DatabaseFiles& files, const ui::Shell& shell) {
    return present(files, DatabaseFiles::vordaVoicePath, shell);
}

QString presentPicture(const DatabaseFiles& files, const QString& num, const ui::Shell& shell) {
    const QString relative = vorda::picturePath(num);
    return relative.isEmpty() ? QString() : present(files, relative, shell);
}

}  // namespace editor

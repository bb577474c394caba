#pragma once

#include <QString>

namespace ui {
class Shell;
}

namespace editor {

// The files that belong to one lesson database. vorda reads <folder>/zimbrel.dat with voice/voice.voc and
// tu/<num>.tu beside it, so a database of that name keeps its files there. A database under another name keeps
// the same files in a folder named after it (lessons.dat: lessons/voice/voice.voc, lessons/tu/<num>.tu), so one
// folder may hold several databases without one taking another's voice. The backups of a database lie in backup/
// of the folder that holds its files.
class DatabaseFiles {
public:
    // The name vorda reads, and its relative path as vorda's data paths write it.
    static const QString vordaName;
    static const QString vordaPath;
    // The voice file's data path, beside vorda's database.
    static const QString vordaVoicePath;

    explicit DatabaseFiles(const QString& database);

    const QString& database() const { return database_; }
    // The folder that holds the voice, the pictures and the backups.
    const QString& folder() const { return folder_; }
    QString voice() const;
    QString pictureFolder() const;
    // The picture of a lesson's picture number; empty when the number would lead out of the picture folder.
    QString picture(const QString& num) const;
    QString backupFolder() const;
    // The lock file held while the database and its files are written.
    QString lockFile() const;
    // Whether vorda reads a database of this name (from its own or the user's folder).
    bool readByVorda() const;

    bool operator==(const DatabaseFiles& other) const { return database_ == other.database_; }

private:
    QString database_;
    QString folder_;
};

// Whether two paths name the same file, also through links.
bool sameFile(const QString& a, const QString& b);

// The voice file whose clips a database's spans address: its own, else one beside it as vorda keeps it (a database
// renamed from zimbrel.dat), else vorda's as vorda finds it.
QString presentVoice(const DatabaseFiles& files, const ui::Shell& shell);
// The picture a lesson shows, looked up the same way. Empty when the number leads out of the picture folder.
QString presentPicture(const DatabaseFiles& files, const QString& num, const ui::Shell& shell);

}  // namespace editor

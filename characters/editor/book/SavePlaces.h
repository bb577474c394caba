#pragma once

#include <QString>
#include <functional>

namespace ui {
class Shell;
}

namespace editor {

// The real test of a folder: it exists (or can be made) and a file can be created in it.
bool folderIsWritable(const QString& folder);

// Where the editor's saves and conversions go. vorda's lessons (the database vorda reads, or any in vorda's own
// folder, which belongs to the program) are saved into the user's own data folder, never into the program's
// folder even when it may be written; a database the person opened or chose elsewhere is saved where it lies.
// Nothing is written where the person did not choose to write, and nothing is replaced without asking.
class SavePlaces {
public:
    using Writable = std::function<bool(const QString& folder)>;

    SavePlaces(const ui::Shell& shell, Writable mayWrite);

    // The lesson database vorda reads now: the user's own, else its own.
    QString vordaDatabase() const;
    // The user's own lesson database, where vorda's lessons are saved; empty when there is no user folder.
    QString userDatabase() const;
    // Whether vorda shows the lessons of this database at its next start.
    bool shownByVorda(const QString& database) const;

    // Where a save of the open database goes: database, or, when that folder cannot be written, the folder to
    // name when asking the person for another place.
    struct SaveTarget {
        QString database;
        QString unwritableFolder;
    };
    SaveTarget saveTarget(const QString& open) const;

    // Where a Jet database is converted: in place (its folder may be written; the original is kept beside it),
    // into a database (vorda's own Jet lessons go to the user's folder when it has none), or to ask with a
    // suggestion (a new name that takes no other database's place).
    struct ConversionTarget {
        enum class Kind { InPlace, Into, Ask } kind;
        QString database;
    };
    ConversionTarget conversionTarget(const QString& jet) const;

    // A name chosen to save as, checked: ".dat" added to a name without an ending; refused (with the reason,
    // in Chinese) when its files cannot go where they belong; replaces when a database or voice is there.
    struct Chosen {
        QString database;
        QString refusal;
        bool replaces = false;
    };
    Chosen check(const QString& chosen) const;

    // Whether a database or its voice file is there already.
    static bool taken(const QString& database);
    // A database name in folder that takes no other's place: base.dat, else base-2.dat, base-3.dat...
    static QString freeName(const QString& folder, const QString& base);

private:
    bool inProgramFolder(const QString& path) const;

    const ui::Shell& shell_;
    Writable mayWrite_;
};

}  // namespace editor

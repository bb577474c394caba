#pragma once

#include <QString>
#include <QStringList>

namespace editor {

// The questions and file choices the editor puts to the person at the keyboard; messages go through ui::Shell.
class Dialogs {
public:
    // The answers to "save the changes first?".
    enum class SaveAnswer { Save, Discard, Cancel };

    virtual ~Dialogs() = default;
    // A yes/no question; true for yes.
    virtual bool ask(const QString& question, const QString& title) = 0;
    // Save, don't save, or cancel (also Esc and the box's close button).
    virtual SaveAnswer askToSave(const QString& question, const QString& title) = 0;
    // A lesson database to open, chosen from the user's documents on; empty when the choice was cancelled.
    virtual QString databaseToOpen() = 0;
    // Where to save a lesson database, starting from a suggested folder and name; empty when cancelled. The
    // editor asks itself before anything is replaced.
    virtual QString databaseToSave(const QString& suggestion) = 0;
    // A picture file for a lesson, chosen from the user's pictures on; empty when cancelled.
    virtual QString picture() = 0;
    // One of the items (the backups to go back to), with a note above them; -1 when cancelled.
    virtual int chooseBackup(const QStringList& items, const QString& note) = 0;
};

}  // namespace editor

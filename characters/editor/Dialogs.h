#pragma once

#include <QString>

namespace editor {

// The questions and file choices the editor puts to the person at the keyboard; messages go through ui::Shell.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A yes/no question; true for yes.
    virtual bool ask(const QString& question, const QString& title) = 0;
    // A lesson database to open, chosen from the user's documents on; empty when the choice was cancelled.
    virtual QString databaseToOpen() = 0;
    // Where to save a lesson database; empty when cancelled.
    virtual QString databaseToSave(const QString& startFolder) = 0;
    // A picture file for a lesson, chosen from the user's pictures on; empty when cancelled.
    virtual QString picture() = 0;
};

}  // namespace editor

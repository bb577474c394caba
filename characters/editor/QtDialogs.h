#pragma once

#include "Dialogs.h"

class QWidget;

namespace editor {

// The dialogs of a real program: Qt's message box and file dialogs over the editor's window.
class QtDialogs : public Dialogs {
public:
    void setWindow(QWidget* window) { window_ = window; }

    bool ask(const QString& question, const QString& title) override;
    SaveAnswer askToSave(const QString& question, const QString& title) override;
    QString databaseToOpen() override;
    QString databaseToSave(const QString& suggestion) override;
    QString picture() override;
    int chooseBackup(const QStringList& items, const QString& note) override;

private:
    QWidget* window_ = nullptr;
};

}  // namespace editor

#pragma once

#include "Dialogs.h"

#include <QStringList>
#include <deque>
#include <optional>

namespace editor {

// Test double of the dialogs: answers and chosen files come from queues that the test fills; every question asked
// and every suggestion made is logged. An empty queue answers "no", cancels a file choice and cancels the
// question whether to save.
class ScriptedDialogs : public Dialogs {
public:
    bool ask(const QString& question, const QString& title) override;
    SaveAnswer askToSave(const QString& question, const QString& title) override;
    QString databaseToOpen() override { return next(QString()); }
    QString databaseToSave(const QString& suggestion) override;
    QString picture() override { return next(QString()); }
    int chooseBackup(const QStringList& items, const QString& note) override;

    void pushAnswer(bool yes) { answers_.push_back(yes); }
    void pushSaveAnswer(SaveAnswer answer) { saveAnswers_.push_back(answer); }
    void pushFile(const QString& path) { files_.push_back(path); }
    // The next file choice takes what the editor suggests.
    void pushSuggestionTaken() { files_.push_back(std::nullopt); }
    void pushBackupChoice(int index) { backupChoices_.push_back(index); }
    const QStringList& questions() const { return questions_; }
    const QStringList& suggestions() const { return suggestions_; }
    // The items and note of the last backup choice.
    const QStringList& backupItems() const { return backupItems_; }
    const QString& backupNote() const { return backupNote_; }

private:
    QString next(const QString& suggestion);

    std::deque<bool> answers_;
    std::deque<SaveAnswer> saveAnswers_;
    std::deque<std::optional<QString>> files_;
    std::deque<int> backupChoices_;
    QStringList questions_;
    QStringList suggestions_;
    QStringList backupItems_;
    QString backupNote_;
};

}  // namespace editor

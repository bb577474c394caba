/*
 * Answers the editor's dialogs from queues a test fills beforehand, taking one entry from the
 * front per call and logging what was asked.
 */
#include "ScriptedDialogs.h"

namespace editor {

bool ScriptedDialogs::ask(const QString& question, const QString&) {
    questions_ << question;
    if (answers_.empty()) return false;
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
}

Dialogs::SaveAnswer ScriptedDialogs::askToSave(const QString& question, const QString&) {
    questions_ << question;
    if (saveAnswers_.empty()) return SaveAnswer::Cancel;
    const SaveAnswer answer = saveAnswers_.front();
    saveAnswers_.pop_front();
    return answer;
}

QString ScriptedDialogs::databaseToSave(const QString& suggestion) {
    suggestions_ << suggestion;
    return next(suggestion);
}

int ScriptedDialogs::chooseBackup(const QStringList& items, const QString& note) {
    backupItems_ = items;
    backupNote_ = note;
    // The items and note are kept even when no choice is queued, and then -1 comes back.
    if (backupChoices_.empty()) return -1;
    const int index = backupChoices_.front();
    backupChoices_.pop_front();
    return index;
}

// A queued nullopt takes the suggestion; databaseToOpen and picture pass an empty one, so for them
// it yields an empty path, as an empty queue does.
QString ScriptedDialogs::next(const QString& suggestion) {
    if (files_.empty()) return {};
    const std::optional<QString> path = files_.front();
    files_.pop_front();
    return path.value_or(suggestion);
}

}  // namespace editor

#pragma once

#include "Dialogs.h"

#include <QStringList>
#include <deque>

namespace editor {

// Test double of the dialogs: answers and chosen files come from queues that the test fills; every question asked
// is logged. An empty queue answers "no" and cancels a file choice.
class ScriptedDialogs : public Dialogs {
public:
    bool ask(const QString& question, const QString& title) override;
    QString databaseToOpen() override { return next(files_); }
    QString databaseToSave(const QString&) override { return next(files_); }
    QString picture() override { return next(files_); }

    void pushAnswer(bool yes) { answers_.push_back(yes); }
    void pushFile(const QString& path) { files_.push_back(path); }
    const QStringList& questions() const { return questions_; }

private:
    static QString next(std::deque<QString>& queue);

    std::deque<bool> answers_;
    std::deque<QString> files_;
    QStringList questions_;
};

}  // namespace editor

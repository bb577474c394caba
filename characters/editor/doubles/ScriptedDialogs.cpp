#include "ScriptedDialogs.h"

namespace editor {

bool ScriptedDialogs::ask(const QString& question, const QString&) {
    questions_ << question;
    if (answers_.empty()) return false;
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
}

QString ScriptedDialogs::next(std::deque<QString>& queue) {
    if (queue.empty()) return {};
    QString path = queue.front();
    queue.pop_front();
    return path;
}

}  // namespace editor

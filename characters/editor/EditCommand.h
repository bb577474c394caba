#pragma once

#include "EditorState.h"

#include <QUndoCommand>
#include <functional>

namespace editor {

// One edit on the undo stack: the state before and after it. Redoing puts the after state in place, undoing the
// before state. Typing into one field of one lesson makes one edit: a command with the same merge key takes the
// later state of the next one.
class EditCommand : public QUndoCommand {
public:
    using Apply = std::function<void(const EditorState&)>;

    // mergeKey -1: never merged. The first redo (when the command is pushed) changes nothing, since the window
    // already shows the after state.
    EditCommand(const QString& text, EditorState before, EditorState after, int mergeKey, Apply apply);

    void undo() override;
    void redo() override;
    int id() const override { return mergeKey_; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    EditorState before_;
    EditorState after_;
    int mergeKey_;
    Apply apply_;
    bool pushed_ = false;
};

}  // namespace editor

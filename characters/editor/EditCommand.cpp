/*
 * Undo and redo pass a stored editor state to the apply callback, except for the first redo at
 * push. Merging keeps this command's before state and takes the next one's after state.
 */
#include "EditCommand.h"

namespace editor {

EditCommand::EditCommand(const QString& text, EditorState before, EditorState after, int mergeKey, Apply apply)
    : QUndoCommand(text), before_(std::move(before)), after_(std::move(after)), mergeKey_(mergeKey),
      apply_(std::move(apply)) {}

void EditCommand::undo() { apply_(before_); }

void EditCommand::redo() {
    if (pushed_) apply_(after_);
    pushed_ = true;
}

bool EditCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const EditCommand*>(other);
    // An edit made while another lesson is open is not merged, even when its key is the same.
    if (next->before_.current != after_.current) return false;
    after_ = next->after_;
    return true;
}

}  // namespace editor

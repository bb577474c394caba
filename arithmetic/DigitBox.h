#pragma once

#include <QInputMethodEvent>
#include <QLineEdit>

namespace kalvo {

// A text box for numbers typed key by key: the answer box and the two bound boxes. Input methods stay out of it,
// since their commits ("。" in Chinese punctuation mode, "５" in full-width mode) would pass the window's key
// rules; with none switched on, every key reaches those rules as the key it is.
class DigitBox : public QLineEdit {
public:
    explicit DigitBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
        setAttribute(Qt::WA_InputMethodEnabled, false);
    }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
        if (query == Qt::ImEnabled) return false;
        return QLineEdit::inputMethodQuery(query);
    }

protected:
    void inputMethodEvent(QInputMethodEvent* event) override { event->ignore(); }
};

}  // namespace kalvo

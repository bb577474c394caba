#include "Form1.h"

#include "CpvSlider.h"
#include "MciControl.h"
#include "Picking.h"
#include "Shell.h"

#include <QContextMenuEvent>
#include <QFrame>
#include <QMouseEvent>

namespace vorda {

// The filter of the lesson text (textwndproc): a right-button press is answered and goes no further, so the
// text shows no context menu and raises no right-button event; everything else passes unchanged.
class TextWndProc : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
        case QEvent::ContextMenu:
            return static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse;
        default: return false;
        }
    }
};

void Form1::installTextFilter() {
    if (textwndproc_) return;
    textwndproc_ = new TextWndProc(this);
    Text1->viewport()->installEventFilter(textwndproc_);
    ++textFilterInstalls_;
}

bool Form1::textEvent(QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // A double click is one press: its second half reaches the text as a double click, or as a press that Qt
    // marks as making one, and neither stops the reading that the first press started.
    if (type == QEvent::MouseButtonDblClick) return true;
    if (type == QEvent::MouseButtonPress && mouse->flags().testFlag(Qt::MouseEventCreatedDoubleClick)) return true;
    const double perPixel = shell_.twipsPerPixel();
    const auto x = static_cast<float>(mouse->position().x() * perPixel);
    const auto y = static_cast<float>(mouse->position().y() * perPixel);
    if (type == QEvent::MouseMove)
        Text1_MouseMove(mouse->buttons(), mouse->modifiers(), x, y);
    else if (type == QEvent::MouseButtonPress)
        Text1_MouseDown(mouse->button(), mouse->modifiers(), x, y);
    return true;
}

QString Form1::GetWord(LessonTextBox* txt, std::int16_t pos) {
    const GbkText& text = txt->gbk();
    const auto span = pickSpan(text.bytes(), pos, readword);
    if (!span) return {};
    if (!speaking) txt->selectBytes(span->first, span->last + 1);
    return text.slice(span->first, span->last);
}

void Form1::Text1_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, float x, float y) {
    if (button == Qt::RightButton) {
        installTextFilter();
        return;
    }
    const double perPixel = shell_.twipsPerPixel();
    const CharAtPoint at = splitCharFromPoint(Text1->charFromPos(packPoint(x, y, perPixel, perPixel)));
    QString pick = GetWord(Text1, at.pos);
    while (pick.startsWith(QLatin1Char(' '))) pick.remove(0, 1);
    while (pick.endsWith(QLatin1Char(' '))) pick.chop(1);
    if (pick.isEmpty()) return;
    hang = rowOfLine(at.line);
    if (!canread) return;
    mmc1.setCommand("stop");
    stopspeak = speaking;
    shell_.pump();
    if (!speaking) giveshu(*this, lessons, hang);
    if (!speaking && !stopspeak) {
        speaking = true;
        speakword(*this, voice_, *Text1, lessons.wordlist(), pick);
    }
}

void Form1::Text1_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, float x, float y) {
    closePopups();
    const double perPixel = shell_.twipsPerPixel();
    const CharAtPoint at = splitCharFromPoint(Text1->charFromPos(packPoint(x, y, perPixel, perPixel)));
    const QString pick = GetWord(Text1, at.pos);
    if (readword != readOneWord) {
        Text1->setToolTip(QString());
        return;
    }
    // The first character of a row is picked with the line end before it; the tip is the pinyin of the character
    // itself, and a pick with no pinyin of its own (punctuation) shows none rather than the one of the character
    // before it.
    const QString character = pick.trimmed();
    for (const WordClip& entry : lessons.wordlist()) {
        if (entry.word == character) {
            Text1->setToolTip(QStringLiteral(" ") + entry.pinyin + QStringLiteral(" "));
            return;
        }
    }
    Text1->setToolTip(QString());
}

void Form1::playclip(std::int32_t from, std::int32_t to, std::int32_t duration) {
    vorda::playclip(voice_, from, to, duration);
}

}  // namespace vorda

/*
 * Runs the practice screen of the arithmetic trainer. Option buttons pick the operation, the
 * number range and the voice. dcButton2 draws a new problem from that range, and dcButton1_Click
 * judges the answer in textanswer by comparing normanswer of it with rightanswer. Key events on
 * textanswer and on the two bound boxes pass through eventFilter, which lets one stroke of a held
 * key through and hands its character code to that box's key rules. The flags caninput and
 * answersecendpress are shared by the key rules and both click handlers, and while a problem is
 * drawn or judged the choices are disabled and the focus is parked on the form.
 */
#include "Form1.h"

#include "ChildFont.h"
#include "CpvSlider.h"
#include "DcButton.h"
#include "ReadIt.h"
#include "Shell.h"
#include "makenum.h"
#include "readnum.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

namespace kalvo {

namespace {

// Character codes as the key rules compare them; Delete shares keyBackspace with Backspace.
constexpr int keyBackspace = 8, keyEnter = 13, keyMinus = 45, keyPoint = 46;

// The character code a key press brings to a text box, or -1 for keys that only move the caret or the focus.
int keyAsciiOf(const QKeyEvent* event) {
    // Keys that bring no usable text are mapped by hand; Return and keypad Enter both give
    // keyEnter, so either one submits.
    switch (event->key()) {
    case Qt::Key_Backspace: return keyBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return keyEnter;
    // Delete edits like its neighbour Backspace: the same key rules, and the box itself deletes forward.
    case Qt::Key_Delete: return keyBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return -1;
    default: break;
    }
    // Any other key gives the first UTF-16 unit of its text, e.g. '7' gives 55; keys with no text,
    // such as the arrows, give -1 and are left to the box.
    const QString text = event->text();
    return text.isEmpty() ? -1 : text.at(0).unicode();
}

bool isDigit(int keyAscii) { return keyAscii >= '0' && keyAscii <= '9'; }

bool allDigits(const QString& text) {
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

}  // namespace

// Switches the choices of the practice screen together; Option4 ends up disabled and hidden
// whatever enabled is.
void Form1::enablechoices(bool enabled) {
    for (QWidget* choice : std::initializer_list<QWidget*>{Option1, Option2, Option9, Option3, Option5, Option6,
                                                          Option7, Option8, Option10, Option11, dcButton3, dcButton2,
                                                          textanswer})
        choice->setEnabled(enabled);
    Option4->setEnabled(false);
    Option4->hide();
}

void Form1::clearproblem() {
    // Resets both operand labels and the copies of the problem to "0" and empties the typed
    // answer.
    for (QLabel* label : {labbeijia, Label5, Label1, Label3, Label4}) label->setText(QStringLiteral("0"));
    textanswer->clear();
}

void Form1::placeBeside(QLabel* label, QRadioButton* option) {
    label->show();
    // Aligns the label's bottom edge with the option's and keeps its left position: an option at
    // top 100 with height 20 and a label of height 30 put the label's top at 90.
    layout_.place(label, layout_.left(label), layout_.top(option) + layout_.height(option) - layout_.height(label));
}

void Form1::OperationClick(QRadioButton* option) {
    struct Operation {
        QRadioButton* option;
        const char16_t* name;
        const char* sign;
        bool secondNotAbove;
    };
    // secondNotAbove is set only for the subtraction whose second operand may not exceed the
    // first; dcButton2_Click then draws the second operand no higher than the first.
    const Operation operations[] = {{Option1, u"加法运算", "+", false},
                                    {Option2, u"被减数大于减数", "-", true},
                                    {Option9, u"被减数减数为随机", "-", false},
                                    {Option3, u"乘法运算", "*", false}};
    for (const Operation& operation : operations) {
        // An option that is not in the table changes nothing.
        if (operation.option != option) continue;
        placeBeside(Label19, option);
        Label19->setText(QString::fromUtf16(operation.name));
        Label2->setText(QString::fromLatin1(operation.sign));
        labfuhao->setText(QString::fromLatin1(operation.sign));
        // Changing the operation resets the shown operands to 0, so the old operands are not
        // paired with the new sign.
        clearproblem();
        opsign = QString::fromLatin1(operation.sign);
        FirstNumBigThanSecNum = operation.secondNotAbove;
        Picture3->show();
        shell_.pump();
        dcButton2->setFocus();
    }
}

void Form1::PresetRangeClick(QRadioButton* option) {
    // Option5 gives the range 0 to 5, Option6 0 to 10, and any other option passed here 0 to 100.
    const QString high = option == Option5 ? QStringLiteral("5") : option == Option6 ? QStringLiteral("10")
                                                                                       : QStringLiteral("100");
    placeBeside(Label15, option);
    Label15->setText(QStringLiteral("数字在0与") + high + QStringLiteral("之间"));
    // dcButton2_Click reads Text2 and Text3 only while Text2 is shown, so hiding the bound boxes
    // makes lownum and highnum set here the range used.
    for (QLabel* word : Label14) word->hide();
    Text2->hide();
    Text3->hide();
    highnum = high;
    lownum = QStringLiteral("0");
    shell_.pump();
    dcButton2->setFocus();
}

// Shows the bound boxes, after which dcButton2_Click takes the range from them; Label15 is shown
// again by placeBeside on the next preset.
void Form1::Option8_Click() {
    Label15->hide();
    for (QLabel* word : Label14) word->show();
    Text2->show();
    Text3->show();
}

void Form1::VoiceClick(QRadioButton* option) {
    // Option10 picks the female clips (girlspeak true in clipSpan); any other voice option picks
    // the male clips.
    girlspeak = option == Option10;
    dcButton2->setFocus();
}

// Only line edits are filtered. Key events of textanswer follow its own rules and key events of
// any other box the bound-box rules; a true result from those handlers swallows the event. A mouse
// release in textanswer only pumps the shell, and every other event passes on.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return false;
    if (box == textanswer && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        return textanswerKeyEvent(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        return boundBoxKeyEvent(box, static_cast<QKeyEvent*>(event));
    if (box == textanswer && event->type() == QEvent::MouseButtonRelease) shell_.pump();
    return false;
}

// A release reopens caninput, which textanswer_KeyPress closed on the press, and first saves the
// state it had, so that a press that turns out to continue the same held key can put that state
// back.
bool Form1::textanswerKeyEvent(QKeyEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        // Only the release of a key that is no longer held opens the box for the next key.
        if (event->isAutoRepeat()) return false;
        heldKey_.released(*event);
        caninputBeforeRelease_ = caninput;
        caninput = true;
        return false;
    }
    const int keyAscii = keyAsciiOf(event);
    // A held key that the key rules see gives one stroke; keys that only move the caret may repeat.
    if (event->isAutoRepeat()) return keyAscii >= 0;
    if (heldKey_.continuedBy(*event)) {
        caninput = caninputBeforeRelease_;  // the release before this press was no key-up
        return keyAscii >= 0;
    }
    // A new stroke: keys with a code go through the key rules, whose result decides whether the
    // box sees the key.
    return keyAscii >= 0 && textanswer_KeyPress(keyAscii);
}

// The bound boxes keep no open state; only the held-key check and the bound-box rules apply.
bool Form1::boundBoxKeyEvent(QLineEdit* box, QKeyEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        if (!event->isAutoRepeat()) heldKey_.released(*event);
        return false;
    }
    const int keyAscii = keyAsciiOf(event);
    // As in the answer box, a held key that the key rules see gives one stroke.
    if (event->isAutoRepeat() || heldKey_.continuedBy(*event)) return keyAscii >= 0;
    return keyAscii >= 0 && boundBoxKeyPress(box, keyAscii);
}

// Parks the focus on the form itself so that no button or box gets the keys meanwhile; focusHeld
// tests for exactly this.
void Form1::holdFocus() { setFocus(Qt::OtherFocusReason); }

bool Form1::focusHeld() const { return focusWidget() == this; }

bool Form1::focusNextPrevChild(bool next) {
    // Tab is a key like any other while the focus is held: it moves nothing.
    if (focusHeld()) return true;
    return QWidget::focusNextPrevChild(next);
}

// Returns true to drop the key. Digits and Backspace reach the box, but once it holds more than
// three characters a further digit shows the too-large message and is dropped, e.g. "1234" plus
// '5'. Enter draws a new problem as dcButton2 does, and every other key is dropped.
bool Form1::boundBoxKeyPress(QLineEdit* box, int keyAscii) {
    if (keyAscii == keyBackspace || isDigit(keyAscii)) {
        if (box->text().size() > 3 && keyAscii != keyBackspace) {
            shell_.message(QStringLiteral("数字太大了！"), QStringLiteral("请注意"));
            return true;
        }
        return false;
    }
    if (keyAscii == keyEnter) dcButton2_Click();
    return true;
}

// Returns true to drop the key. Only digits, Backspace, '-', '.' and Enter count, and only while
// caninput is open, which allows one key per press and release. The font shrinks from 36 to 28
// points once the text is longer than four characters.
bool Form1::textanswer_KeyPress(int keyAscii) {
    const bool accepted = isDigit(keyAscii) || keyAscii == keyBackspace || keyAscii == keyMinus ||
                          keyAscii == keyPoint || keyAscii == keyEnter;
    if (!caninput || !accepted) return true;

    bool dropped = false;
    const QString text = textanswer->text();
    if (!text.isEmpty()) {
        textanswer->setFont(ui::childFont(text.size() > 4 ? 28 : 36, true));
        // The box keeps at most ten characters; Enter adds none, so a full box can still be submitted.
        if (text.size() > 9 && keyAscii != keyBackspace && keyAscii != keyEnter) dropped = true;
    }
    // Any key other than Enter closes caninput until its release and reaches the box unless it was
    // dropped.
    if (keyAscii != keyEnter) {
        caninput = false;
        return dropped;
    }

    // Enter on an empty box only keeps the focus there and arms the next Enter.
    if (text.isEmpty()) {
        textanswer->setFocus();
        answersecendpress = true;
        return true;
    }
    if (!numerictext(text)) {
        shell_.message(QStringLiteral("对不起，(") + text + QStringLiteral(")不是一个数字，我可不知道怎么读！"),
                       QStringLiteral("错了"));
        return true;
    }
    // With answersecendpress cleared, Enter is used up without submitting; each new problem, each
    // judgement and an Enter on the empty box set it again.
    if (!answersecendpress) {
        caninput = false;
        return true;
    }
    answersecendpress = false;
    // Any text worth zero, such as "-0" or "0.0", is shown as "0" before judging.
    if (textvalue(text) == 0) textanswer->setText(QStringLiteral("0"));
    dcButton1_Click();
    shell_.pump();
    dcButton2->setFocus();
    answersecendpress = true;
    caninput = false;
    return true;
}

// Draws and shows a new problem. While the bound boxes are shown, both must be all digits, at most
// four characters each, with the lower value not above the upper; any failure shows a message and
// draws nothing, e.g. "20" and "5" fail on order.
void Form1::dcButton2_Click() {
    const QString lower = Text2->text();
    const QString upper = Text3->text();
    Label4->clear();
    if (!Text2->isHidden()) {
        if (lower.isEmpty() || upper.isEmpty() || !allDigits(lower) || !allDigits(upper)) {
            shell_.message(QStringLiteral("请在右下角的两个框中填入数字！"), QStringLiteral("请修正错误！"));
            return;
        }
        if (lower.size() > 4 || upper.size() > 4) {
            shell_.message(QStringLiteral("数字太大了！"), QStringLiteral("请注意"));
            return;
        }
        if (textvalue(lower) > textvalue(upper)) {
            shell_.message(QStringLiteral("请让右下角第二个框中的数字大于第一个框的数字！"),
                           QStringLiteral("请修正错误！"));
            return;
        }
        lownum = lower;
        highnum = upper;
    }
    // The choices stay disabled while the problem is drawn and possibly spoken, then they are
    // enabled again.
    holdFocus();
    dcButton2->setEnabled(false);
    enablechoices(false);
    labfuhao->setText(opsign);
    labbeijia->setText(numbertext(randnum(lownum, highnum, rnd_)));
    const bool secondNotAbove = opsign == QLatin1String("-") && FirstNumBigThanSecNum;
    // With secondNotAbove the second operand is drawn from lownum up to the first operand: for the
    // range 0 to 10 and a first operand of 7 it lies between 0 and 7, so the difference is never
    // negative.
    Label5->setText(numbertext(randnum(lownum, secondNotAbove ? labbeijia->text() : highnum, rnd_)));
    textanswer->clear();
    okorbad->clear();
    Label1->setText(labbeijia->text());
    Label2->setText(labfuhao->text());
    Label3->setText(Label5->text());
    if (canspeak) speakProblem();
    dcButton1->setEnabled(true);
    dcButton2->setEnabled(true);
    textanswer->setEnabled(true);
    enablechoices(true);
    shell_.pump();
    textanswer->setFocus();
    answersecendpress = true;
    const int points = labbeijia->text().size() > 4 || Label5->text().size() > 4 ? 32 : 42;
    labbeijia->setFont(ui::childFont(points, true));
    Label5->setFont(ui::childFont(points, true));
    shell_.sendKey(Qt::Key_Space, true);
    shell_.wait(10);
    shell_.sendKey(Qt::Key_Space, false);
}

// Judges the typed answer; an empty box only gets the focus back. Label8 counts attempts, Label9
// right answers and Label10 wrong ones. An answer is right only when it is numeric and its
// normanswer form equals rightanswer character by character: for 3+4, "7.0" becomes "7" and is
// right, while "07" stays "07" and is wrong.
void Form1::dcButton1_Click() {
    if (textanswer->text().isEmpty()) {
        textanswer->setFocus();
        return;
    }
    raiseCount(Label8);
    // Only typing is checked key by key; pasted text that is no number is marked wrong like any wrong answer.
    const bool numeric = numerictext(textanswer->text());
    if (numeric && textvalue(textanswer->text()) == 0) textanswer->setText(QStringLiteral("0"));
    const QString answer = normanswer(textanswer->text());
    holdFocus();
    enablechoices(false);
    caninput = false;
    const QString expected = rightanswer(labbeijia->text(), Label5->text(), opsign);
    if (numeric && expected == answer) {
        dcButton1->setEnabled(false);
        okorbad->setStyleSheet(QStringLiteral("color: #1f9d3a;"));
        okorbad->setText(QStringLiteral("√"));
        raiseCount(Label9);
        if (canspeak) speakRightAnswer(textanswer->text());
        answersecendpress = true;
    } else {
        okorbad->setStyleSheet(QStringLiteral("color: #e0302a;"));
        okorbad->setText(QStringLiteral("╳"));
        raiseCount(Label10);
        if (canspeak) speakWrongAnswer();
        answersecendpress = true;
    }
    enablechoices(true);
    caninput = true;
}

// Adds one to a counter label; text that is no number counts as 0 and so becomes "1".
void Form1::raiseCount(QLabel* count) { count->setText(numbertext(textvalue(count->text()) + 1)); }

// Speaks the first operand, the sign and the second operand, one after another, in the voice set
// by girlspeak.
void Form1::speakProblem() {
    readnumber(speech_, girlspeak, labbeijia->text());
    readsign(speech_, girlspeak, labfuhao->text());
    readnumber(speech_, girlspeak, Label5->text());
}

void Form1::speakRightAnswer(const QString& typed) {
    readsign(speech_, girlspeak, QStringLiteral("="));
    // The praise follows only when the number was spoken; readnumber returns false for empty text
    // and for values it cannot read.
    if (readnumber(speech_, girlspeak, typed)) praise(speech_, girlspeak);
}

void Form1::speakWrongAnswer() { saywrong(speech_, girlspeak); }

// Swaps the main controls for Picture6; cmdhelp_Click undoes this and shows the one mute switch
// that matches canspeak.
void Form1::dcButton3_Click() {
    for (QWidget* main : std::initializer_list<QWidget*>{dcButton7, dcButton8, cpvSlider1, dcButton3, dcButton4,
                                                        Label21, pic1})
        main->hide();
    Picture6->show();
}

void Form1::cmdhelp_Click() {
    dcButton7->setVisible(canspeak);
    dcButton8->setVisible(!canspeak);
    for (QWidget* main : std::initializer_list<QWidget*>{cpvSlider1, dcButton3, dcButton4, Label21, pic1})
        main->show();
    Picture6->hide();
}

void Form1::dcButton4_Click() { shell_.quit(); }

}  // namespace kalvo

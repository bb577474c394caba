// The practice window under a person's hands: keys go to whatever has the focus and clicks to whatever is under the
// pointer. Keys and clicks made while the program speaks are queued the way a window system queues them, so they
// are handled at the program's next pump, as on a real desktop.
#include "KalvoFixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <qpa/qwindowsysteminterface.h>

using kalvo::Clip;
using audio::MIXERCONTROL_CONTROLTYPE_MUTE;
using audio::MIXERLINE_COMPONENTTYPE_DST_SPEAKERS;

namespace {

// What a person does: a key, or a click on the control of that name.
struct Act {
    // Left as Key_unknown when the act is a click.
    Qt::Key key = Qt::Key_unknown;
    // Object name of the control to click, or nullptr for a key; queue() chooses between click and
    // key on this field.
    const char* clicked = nullptr;
};
Act key(Qt::Key key) { return {key, nullptr}; }
Act click(const char* control) { return {Qt::Key_unknown, control}; }

// Returns the text a keyboard attaches to a key event. Qt::Key_0 to Key_9 share their codes with
// the characters '0' to '9', so a digit key becomes its own character. Keys not listed, such as
// Backspace, carry empty text.
QString textOf(Qt::Key key) {
    switch (key) {
    case Qt::Key_Return: return QStringLiteral("\r");
    case Qt::Key_Space: return QStringLiteral(" ");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Delete: return QStringLiteral("\x7f");
    case Qt::Key_Period: return QStringLiteral(".");
    default: return key >= Qt::Key_0 && key <= Qt::Key_9 ? QString(QChar(key)) : QString();
    }
}

}  // namespace

// Adds window-system queuing to KalvoWindow. Events reach Qt's dispatch the way real input does,
// instead of being sent straight to one widget.
struct KalvoUnderHands : KalvoWindow {
    // Events are posted to the form's native window, so Qt routes keys to the focus widget and
    // clicks to the widget under the point.
    QWindow* window() const { return form->windowHandle(); }

    // Queues a stroke in the window system, as a keyboard does: handled at the next pump of events.
    void queueKey(Qt::Key k, ulong pressedAt = 0, ulong releasedAt = 0, bool flaggedRepeat = false) {
        // Press and release carry the same text and repeat flag. The time stamps default to 0,
        // which is enough when repeat detection is not under test.
        QWindowSystemInterface::handleKeyEvent(window(), pressedAt, QEvent::KeyPress, k, Qt::NoModifier, textOf(k),
                                               flaggedRepeat);
        QWindowSystemInterface::handleKeyEvent(window(), releasedAt, QEvent::KeyRelease, k, Qt::NoModifier,
                                               textOf(k), flaggedRepeat);
    }
    // queuePress and queueRelease queue single halves of a stroke, so a test can build a held-key
    // sequence with chosen time stamps and repeat flags.
    void queuePress(Qt::Key k, ulong at, bool flaggedRepeat = false) {
        QWindowSystemInterface::handleKeyEvent(window(), at, QEvent::KeyPress, k, Qt::NoModifier, textOf(k),
                                               flaggedRepeat);
    }
    void queueRelease(Qt::Key k, ulong at, bool flaggedRepeat = false) {
        QWindowSystemInterface::handleKeyEvent(window(), at, QEvent::KeyRelease, k, Qt::NoModifier, textOf(k),
                                               flaggedRepeat);
    }
    // Queues a left click in the middle of a control, as a mouse does.
    void queueClick(QWidget* control) {
        // handleMouseEvent takes window-local and global points, so the control's centre is mapped
        // to form coordinates first and then to the screen.
        const QPointF at = control->mapTo(form.get(), control->rect().center());
        const QPointF global = form->mapToGlobal(at);
        QWindowSystemInterface::handleMouseEvent(window(), at, global, Qt::LeftButton, Qt::LeftButton,
                                                 QEvent::MouseButtonPress);
        // On release no button is held any more; LeftButton names the button whose state changed.
        QWindowSystemInterface::handleMouseEvent(window(), at, global, Qt::NoButton, Qt::LeftButton,
                                                 QEvent::MouseButtonRelease);
    }
    void queue(const Act& act) {
        // findChild looks the control up by object name in the current form, so a misspelled name
        // yields nullptr.
        if (act.clicked)
            queueClick(form->findChild<QWidget*>(QLatin1String(act.clicked)));
        else
            queueKey(act.key);
    }
    // A stroke handled now by whatever has the focus.
    void press(Qt::Key k) {
        // Pumping at once means the stroke has been handled, and focus may have moved, before
        // press returns.
        queueKey(k);
        QCoreApplication::processEvents();
    }
    void typeNow(const QString& keys) {
        // '.' is mapped to Key_Period. Any other character is cast straight to a key code, which
        // gives the right key only where the two codes coincide, such as digits.
        for (QChar c : keys) press(c == QLatin1Char('.') ? Qt::Key_Period : Qt::Key(c.unicode()));
    }

    // A nonzero mute value on the speaker line means muted; the test uses this to check that
    // turning reading off also mutes the speakers.
    bool muted() const { return *mixer.value(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_MUTE) != 0; }
    QString focusName() const {
        // Gives a readable "(none)" in failure messages when no widget has the focus.
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(none)");
    }
};

// In each case, keys or clicks are queued one virtual tick into a speech. They are handled at the
// next pump, and the test checks they neither ask a new problem nor mark an answer again. Only a
// click on the reading switch changes anything.
TEST_F(KalvoUnderHands, KeysAndClicksDuringSpeechLandWhereTheFlowSays) {
    // Which speech the acts land in: reading the problem, the praise after a right answer, or the
    // wrong phrase.
    enum class During { problem, praise, wrongPhrase };
    struct Case {
        const char* what;
        During during;
        std::vector<Act> acts;
        bool readingOn;
        const char* counts;
        const char* focus;
    };
    const Case cases[] = {
        {"Enter while the problem is read", During::problem, {key(Qt::Key_Return)}, true, "0/0/0", "textanswer"},
        {"Space while the problem is read", During::problem, {key(Qt::Key_Space)}, true, "0/0/0", "textanswer"},
        {"Tab and Enter while the problem is read", During::problem, {key(Qt::Key_Tab), key(Qt::Key_Return)}, true,
         "0/0/0", "textanswer"},
        {"a click on the switch and Enter while the problem is read", During::problem,
         {click("dcButton7"), key(Qt::Key_Return)}, false,
         "0/0/0", "textanswer"},
        {"Enter during the praise", During::praise, {key(Qt::Key_Return)}, true, "1/1/0", "dcButton2"},
        {"Space during the praise", During::praise, {key(Qt::Key_Space)}, true, "1/1/0", "dcButton2"},
        {"a click on the switch and Space during the praise", During::praise,
         {click("dcButton7"), key(Qt::Key_Space)}, false,
         "1/1/0", "dcButton2"},
        {"Enter during the wrong phrase", During::wrongPhrase, {key(Qt::Key_Return)}, true, "1/0/1", "dcButton2"},
        {"Space during the wrong phrase", During::wrongPhrase, {key(Qt::Key_Space)}, true, "1/0/1", "dcButton2"},
        {"Tab and Space during the wrong phrase", During::wrongPhrase, {key(Qt::Key_Tab), key(Qt::Key_Space)}, true,
         "1/0/1", "dcButton2"},
    };
    // start() builds a new form each time, so cases do not share widget state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case that clicks dcButton7 leaves the mixer muted, so mute is cleared before the next
        // window starts.
        mixer.setValue(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_MUTE, 0);
        start();
        QTest::mouseClick(form->Option1, Qt::LeftButton);  // choosing the operation gives "出 题" the focus
        ASSERT_EQ(focusName(), "dcButton2");
        nextOperands(0.5, 0.7);  // 3 + 4
        QWidget* focusWhenHandled = nullptr;
        // Clears the play log, then asks the shell to queue the acts once virtual time passes now
        // + 1, which is inside the next speech. The focus widget is recorded at the pump that
        // handles them.
        const auto duringNextSpeech = [&] {
            engine.clear();
            shell.atTime(shell.now() + 1, [&] {
                for (const Act& act : c.acts) queue(act);
                shell.atPump([&] { focusWhenHandled = QApplication::focusWidget(); });
            });
        };
        // For the problem case the hook must be set before Return asks the problem, because the
        // problem is read during that press.
        if (c.during == During::problem) duringNextSpeech();
        press(Qt::Key_Return);
        ASSERT_EQ(form->labbeijia->text(), "3");
        if (c.during != During::problem) {
            // 7 is the right answer to 3 + 4 and leads to praise; 6 is wrong and leads to the
            // wrong phrase.
            typeNow(c.during == During::praise ? "7" : "6");
            // A draw of 0.0 selects praise1.
            if (c.during == During::praise) rnd.push(0.0);  // the first praise
            duringNextSpeech();
            press(Qt::Key_Return);
        }

        // Expected speech: the problem alone, then equals, the answer and the praise, or only the
        // wrong clip. A second problem read aloud would add spans and fail the check.
        const std::vector<std::pair<int, int>> spoken =
            c.during == During::problem  ? spansOf({Clip::digit3, Clip::plus, Clip::digit4})
            : c.during == During::praise ? spansOf({Clip::equals, Clip::digit7, Clip::praise1})
                                         : spansOf({Clip::wrong});
        EXPECT_EQ(focusWhenHandled, form.get()) << "keys during speech land on the window itself";
        EXPECT_EQ(playedSpans(), spoken) << "each speech once, and no further problem";
        // A click on dcButton7 during speech still takes effect: reading goes off, the switch
        // hides and the speakers mute, as the next two checks show.
        EXPECT_EQ(form->canspeak, c.readingOn);
        EXPECT_EQ(form->dcButton7->isHidden(), !c.readingOn);
        EXPECT_EQ(muted(), !c.readingOn);
        // counts() is total/right/wrong. 0/0/0 means the queued Enter or Space during the problem
        // submitted nothing.
        EXPECT_EQ(counts(), c.counts);
        // After the problem is read the focus ends in the answer box; after a mark it ends on
        // dcButton2.
        EXPECT_EQ(focusName(), c.focus);
        // The operand is still 3, so none of the queued keys asked a further problem.
        EXPECT_EQ(form->labbeijia->text(), "3");
    }
}

// Repeat detection must not depend on the autorepeat flag, because the window system sets it only
// on some of the repeat events.
TEST_F(KalvoUnderHands, AHeldKeyGivesOneCharacterHoweverItsRepeatsAreFlagged) {
    start();
    // Reading is switched off so no speech runs and the keys are handled at once.
    form->dcButton7->click();
    nextOperands(0.5, 0.7);
    QTest::mouseClick(form->dcButton2, Qt::LeftButton);
    ASSERT_EQ(focusName(), "textanswer");

    // X11 under a held key: release and press pairs with equal time stamps, flagged only now and then.
    queuePress(Qt::Key_5, 1000);
    // Sixteen release and press pairs from 1500 to 1995, each pair with one time stamp, flagged on
    // even stamps only, so the flags alternate.
    for (ulong t = 1500; t <= 2000; t += 33) {
        const bool flagged = t % 2 == 0;
        queueRelease(Qt::Key_5, t, flagged);
        queuePress(Qt::Key_5, t, flagged);
    }
    // Only this release, at a stamp of its own, ends the hold.
    queueRelease(Qt::Key_5, 2040);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->textanswer->text(), "5");
    EXPECT_TRUE(form->caninput) << "the real release opens the box again";

    // Strokes of the same key, quickly one after the other, are each a character.
    queueKey(Qt::Key_5, 2100, 2150);
    queueKey(Qt::Key_5, 2151, 2190);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->textanswer->text(), "555");

    // A held Backspace takes one character away.
    queuePress(Qt::Key_Backspace, 3000);
    queueRelease(Qt::Key_Backspace, 3500);
    queuePress(Qt::Key_Backspace, 3500);
    queueRelease(Qt::Key_Backspace, 3600);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->textanswer->text(), "55");
}

// The same held-key sequences in the two custom-range boxes, which Option8 makes visible.
TEST_F(KalvoUnderHands, AHeldKeyInABoundBoxGivesOneCharacter) {
    start();
    form->dcButton7->click();
    QTest::mouseClick(form->Option8, Qt::LeftButton);
    for (QLineEdit* box : {form->Text2, form->Text3}) {
        SCOPED_TRACE(box->objectName().toStdString());
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), box);
        // Clearing the box first means the four-digit limit is not reached by the default value
        // plus the typed digits.
        box->clear();
        // A held 7 as X11 sends it, then a held Backspace, then two quick strokes of 4.
        queuePress(Qt::Key_7, 1000);
        for (ulong t = 1500; t <= 2000; t += 33) {
            queueRelease(Qt::Key_7, t, t % 2 == 0);
            queuePress(Qt::Key_7, t, t % 2 == 0);
        }
        queueRelease(Qt::Key_7, 2040);
        QCoreApplication::processEvents();
        EXPECT_EQ(box->text(), "7");
        queueKey(Qt::Key_4, 2100, 2150);
        queueKey(Qt::Key_4, 2151, 2190);
        QCoreApplication::processEvents();
        EXPECT_EQ(box->text(), "744");
        queuePress(Qt::Key_Backspace, 3000);
        queueRelease(Qt::Key_Backspace, 3500);
        queuePress(Qt::Key_Backspace, 3500);
        queueRelease(Qt::Key_Backspace, 3600);
        QCoreApplication::processEvents();
        EXPECT_EQ(box->text(), "74");
    }
    // The boxes give the too-large message for a fifth digit; an empty log shows the repeats were
    // never taken as extra digits.
    EXPECT_TRUE(shell.messages().empty()) << "a held digit is no fifth digit";
}

TEST_F(KalvoUnderHands, DeleteEditsTheAnswerAndTheBoundBoxes) {
    start();
    form->dcButton7->click();
    QTest::mouseClick(form->Option8, Qt::LeftButton);
    nextOperands(0.0, 0.0);
    QTest::mouseClick(form->dcButton2, Qt::LeftButton);

    struct Case {
        // Pointer to member, so the box is read from whichever form is current.
        QLineEdit* kalvo::Form1::*box;
        const char* before;
        int caret;
        const char* after;
    };
    // Delete removes the character after the caret: caret 0 in "123" leaves "23", and caret 9 in
    // the full ten-character answer drops the final "0". "2000" in a four-digit box loses its
    // second character without a message.
    const Case cases[] = {
        {&kalvo::Form1::textanswer, "123", 0, "23"},
        {&kalvo::Form1::textanswer, "1234567890", 9, "123456789"},
        {&kalvo::Form1::Text2, "1", 0, ""},
        {&kalvo::Form1::Text3, "2000", 1, "200"},
    };
    for (const Case& c : cases) {
        QLineEdit* box = form.get()->*c.box;
        SCOPED_TRACE(box->objectName().toStdString() + " " + c.before);
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), box);
        // setText and setCursorPosition bypass the key filters, so only the Delete press is under
        // test.
        box->setText(QString::fromLatin1(c.before));
        box->setCursorPosition(c.caret);
        press(Qt::Key_Delete);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.after));
    }
    EXPECT_TRUE(shell.messages().empty()) << "Delete in a full bound box is no fifth digit";
}

TEST_F(KalvoUnderHands, InputMethodCommitsStayOutOfTheBoxes) {
    start();
    form->dcButton7->click();
    QTest::mouseClick(form->Option8, Qt::LeftButton);
    nextOperands(0.5, 0.7);
    QTest::mouseClick(form->dcButton2, Qt::LeftButton);
    typeNow("7");

    // Each box is checked both ways: it reports no input method, and commit strings sent to it
    // directly still change nothing.
    for (QLineEdit* box : {form->textanswer, form->Text2, form->Text3}) {
        SCOPED_TRACE(box->objectName().toStdString());
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), box);
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(box, &query);
        EXPECT_FALSE(query.value(Qt::ImEnabled).toBool()) << "no input method is switched on for the box";

        const QString before = box->text();
        // A full-width full stop and a full-width five; each would look like an allowed character
        // if taken through an input method.
        for (const char16_t* commit : {u"。", u"５"}) {
            QInputMethodEvent event;
            event.setCommitString(QString::fromUtf16(commit));
            QCoreApplication::sendEvent(QApplication::focusWidget(), &event);
            EXPECT_EQ(box->text(), before);
        }
    }
}

TEST_F(KalvoUnderHands, AnOptionsAccessibilityActionDoesWhatAClickDoes) {
    start();
    form->dcButton7->click();
    nextOperands(0.5, 0.7);
    form->dcButton2->click();
    ASSERT_EQ(form->labbeijia->text(), "3");

    // The ASSERTs inside the lambda return only from the lambda, so a failed one skips the rest of
    // that act but not of the test.
    const auto act = [&](QRadioButton* option) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(option);
        ASSERT_NE(accessible, nullptr);
        ASSERT_NE(accessible->actionInterface(), nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::RadioButton);
        EXPECT_TRUE(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_TRUE(option->isChecked());
        EXPECT_TRUE(accessible->state().checked);
    };

    // Toggling an option that is already checked still resets the problem to 0 and moves focus to
    // dcButton2, as a click does.
    act(form->Option1);  // already chosen: the problem is cleared as by a click
    EXPECT_EQ(form->labbeijia->text(), "0");
    EXPECT_EQ(focusName(), "dcButton2");

    act(form->Option8);
    EXPECT_FALSE(form->Text2->isHidden()) << "自定义 shows its bound boxes";
    EXPECT_TRUE(form->Label15->isHidden());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->Option8)->text(QAccessible::Name), QStringLiteral("自定义"));

    act(form->Option6);
    EXPECT_TRUE(form->Text2->isHidden());
    EXPECT_EQ(form->highnum, "10");

    act(form->Option3);
    EXPECT_EQ(form->opsign, "*");
    EXPECT_EQ(form->Label19->text(), QStringLiteral("乘法运算"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->Option3)->text(QAccessible::Name), QStringLiteral("乘 法"));

    // The focus is moved away first, so the check shows that the voice option puts it back on
    // dcButton2.
    form->textanswer->setFocus();
    act(form->Option11);
    EXPECT_FALSE(form->girlspeak);
    EXPECT_EQ(focusName(), "dcButton2");
}

// 9999 × 9999 = 99980001; with ".0" appended that is ten characters, the answer box's limit, at
// the smallest 28-point font.
TEST_F(KalvoUnderHands, TheLongestAnswerShowsWholeInTheBoxAndTheColumn) {
    start();
    form->dcButton7->click();
    QTest::mouseClick(form->Option3, Qt::LeftButton);
    QTest::mouseClick(form->Option8, Qt::LeftButton);
    form->Text2->setText("9999");
    form->Text3->setText("9999");
    QTest::mouseClick(form->dcButton2, Qt::LeftButton);
    typeNow("99980001.0");
    ASSERT_EQ(form->textanswer->text(), "99980001.0");
    ASSERT_EQ(form->textanswer->font().pointSize(), 28);

    // The caret after the last character and the caret before the first are both in view at once, the whole
    // text apart: the box did not scroll.
    const int advance = form->textanswer->fontMetrics().horizontalAdvance(form->textanswer->text());
    EXPECT_EQ(form->textanswer->cursorPosition(), 10);
    // The caret rectangle is taken from the input-method query, at the end and then at position 0.
    const QRect last = form->textanswer->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    form->textanswer->setCursorPosition(0);
    const QRect first = form->textanswer->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int border = 5;  // the box's frame and margin
    EXPECT_GE(first.center().x(), border) << "first character at " << first.center().x();
    EXPECT_LE(last.center().x(), form->textanswer->width() - border) << "last character ends at " << last.center().x();
    // If the text were scrolled, one caret would lie outside the box and the distance would fall
    // short of the text's width.
    EXPECT_GE(last.center().x() - first.center().x(), advance - 1);
    form->textanswer->setCursorPosition(10);
    EXPECT_EQ(form->Label4->text(), "99980001.0");
    EXPECT_LE(form->Label4->fontMetrics().horizontalAdvance(form->Label4->text()), form->Label4->contentsRect().width());

    // The ten-character text equals the product, so it is marked right.
    press(Qt::Key_Return);
    EXPECT_EQ(counts(), "1/1/0");
}

/*
 * Tests the practice window through the KalvoWindow fixture. Each test calls start() to build,
 * load and show a Form1 on doubles, then drives it with QTest clicks and keys. It checks labels,
 * focus, visibility, the shell's message log and the engine's logged calls and plays. Operands are
 * fixed by pushing draws before a problem is asked: nextOperands(0.5, 0.7) gives 3 and 4 in the
 * default range of 0 to 5. counts() reads total/right/wrong. Clicking dcButton7 turns reading off
 * where only marks and counts matter.
 */
#include "KalvoFixture.h"

#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>

using kalvo::Clip;

TEST_F(KalvoWindow, StartsWithAdditionRangeZeroToFiveAndTheFemaleVoice) {
    start();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("幼儿加减法练习"));
    EXPECT_TRUE(form->Option1->isChecked());
    EXPECT_TRUE(form->Option5->isChecked());
    EXPECT_TRUE(form->Option10->isChecked());
    // Option4 is both hidden and disabled from the start.
    EXPECT_TRUE(form->Option4->isHidden());
    EXPECT_FALSE(form->Option4->isEnabled());
    EXPECT_EQ(form->Label15->text(), QStringLiteral("数字在0与5之间"));
    EXPECT_TRUE(form->Text2->isHidden());
    // Text2 and Text3 carry the default custom bounds 1 and 200 while hidden.
    EXPECT_EQ(form->Text2->text(), "1");
    EXPECT_EQ(form->Text3->text(), "200");
    EXPECT_TRUE(form->Picture6->isHidden());
    EXPECT_FALSE(form->dcButton7->isHidden());
    EXPECT_TRUE(form->dcButton8->isHidden());
    EXPECT_EQ(form->Label21->text(), QStringLiteral("Q  u  e  n  b  y"));
    EXPECT_EQ(form->dcButton7->text(), QStringLiteral("朗  读"));
    EXPECT_EQ(form->dcButton4->text(), QStringLiteral(" 退  出 "));
    EXPECT_EQ(form->Option2->toolTip(), QStringLiteral("减法一：被减数大于减数"));
    EXPECT_EQ(form->Option7->accessibleName(), QStringLiteral("在0与100之间"));
    EXPECT_EQ(form->textanswer->accessibleName(), QStringLiteral("答案"));
    EXPECT_EQ(form->cpvSlider1->accessibleName(), QStringLiteral("调节音量"));
    EXPECT_EQ(counts(), "0/0/0");
    // Loading the window ends with the voice file in the program folder being opened.
    ASSERT_FALSE(engine.calls().empty());
    EXPECT_EQ(engine.calls().back().command, "open");
    EXPECT_EQ(engine.calls().back().path, "/opt/kalvo/sound.voc");
}

// Screen sizes are given in twips at 15 per pixel.
TEST_F(KalvoWindow, LayoutIsComputedFromTheScreen) {
    // 1024 x 768 pixels at 15 twips a pixel.
    shell.setScreenTwips({15360, 11520});
    start();
    // pic1 is 12600 x 7800 twips: centred across, 40 % of the free height above it.
    EXPECT_EQ(form->pic1->geometry(), QRect(92, 99, 840, 520));
    // The title sits 0.8 of its height above the panel.
    EXPECT_EQ(form->Label21->y(), qRound((1488 - 0.8 * 1000) / 15));
    // Exit: two of its widths in from the panel's right edge; help two of its own widths left of exit.
    EXPECT_EQ(form->dcButton4->x(), qRound((1380 + 12600 - 3000) / 15.0));
    EXPECT_EQ(form->dcButton3->x(), qRound((1380 + 12600 - 3000 - 3000) / 15.0));
    // dcButton8 shares dcButton7's place, since only one of the two is shown at a time.
    EXPECT_EQ(form->dcButton8->geometry(), form->dcButton7->geometry());
    EXPECT_EQ(form->Picture6->geometry(), QRect(qRound(3680 / 15.0), qRound(2660 / 15.0), 533, 413));

    // 1280 × 800 and 1920 × 1080 pixels; every placed widget must stay inside the screen.
    for (QSize screen : {QSize(19200, 12000), QSize(28800, 16200)}) {
        shell.setScreenTwips(screen);
        start();
        const QRect bounds(0, 0, screen.width() / 15, screen.height() / 15);
        for (QWidget* w : std::initializer_list<QWidget*>{form->pic1, form->Label21, form->dcButton3, form->dcButton4,
                                                         form->dcButton7, form->cpvSlider1, form->Picture6})
            EXPECT_TRUE(bounds.contains(w->geometry())) << w->objectName().toStdString();
    }
}

TEST_F(KalvoWindow, KeyboardOnlyPractice) {
    start();
    nextOperands(0.5, 0.7);  // 3 + 4
    form->dcButton2->setFocus();
    // Return on the focused ask button asks the problem; the operands also appear in Label1 and
    // Label3.
    enter(form->dcButton2);
    EXPECT_EQ(form->labbeijia->text(), "3");
    EXPECT_EQ(form->Label5->text(), "4");
    EXPECT_EQ(form->Label1->text(), "3");
    EXPECT_EQ(form->Label3->text(), "4");
    EXPECT_TRUE(form->textanswer->hasFocus());
    EXPECT_TRUE(form->answersecendpress);
    EXPECT_TRUE(form->caninput) << "the synthesized space opens the box for the first key";

    type("7");
    EXPECT_EQ(form->Label4->text(), "7");
    enter(form->textanswer);
    EXPECT_EQ(form->okorbad->text(), QStringLiteral("√"));
    EXPECT_EQ(counts(), "1/1/0");
    // After a right answer the check button is disabled and the focus returns to dcButton2 for the
    // next problem.
    EXPECT_FALSE(form->dcButton1->isEnabled());
    EXPECT_TRUE(form->dcButton2->hasFocus());

    // A new problem clears the mark and enables the check button again.
    nextOperands(0.0, 0.99);  // 0 + 5
    enter(form->dcButton2);
    EXPECT_EQ(form->okorbad->text(), QString());
    EXPECT_TRUE(form->dcButton1->isEnabled());
    type("6");
    enter(form->textanswer);
    EXPECT_EQ(form->okorbad->text(), QStringLiteral("╳"));
    EXPECT_EQ(counts(), "2/1/1");
    EXPECT_TRUE(form->dcButton1->isEnabled()) << "a wrong answer can be corrected";

    // Correcting the wrong answer and checking again counts a third check, this time as right.
    QTest::keyClick(form->textanswer, Qt::Key_Backspace);
    type("5");
    enter(form->textanswer);
    EXPECT_EQ(counts(), "3/2/1");
}

TEST_F(KalvoWindow, ProblemsAndMarksAreSpokenInTheChosenVoice) {
    start();
    nextOperands(0.5, 0.7);
    engine.clear();
    form->dcButton2->click();
    EXPECT_EQ(playedSpans(), spansOf({Clip::digit3, Clip::plus, Clip::digit4}));

    engine.clear();
    rnd.push(0.5);  // the third praise
    // "7.0" is taken as 7, and the number is read as 7.
    type("7.0");
    enter(form->textanswer);
    EXPECT_EQ(playedSpans(), spansOf({Clip::equals, Clip::digit7, Clip::praise3}));

    QTest::mouseClick(form->Option11, Qt::LeftButton);
    EXPECT_FALSE(form->girlspeak);
    // Draws of 0.0 and 0.0 give 0 + 0, so 9 is wrong; only the male wrong clip plays, after a
    // stop.
    nextOperands(0.0, 0.0);
    form->dcButton2->click();
    engine.clear();
    type("9");
    enter(form->textanswer);
    EXPECT_EQ(playedSpans(), spansOf({Clip::wrong}, false));
    EXPECT_EQ(engine.calls().front().command, "stop") << "the wrong phrase cuts what plays";
}

TEST_F(KalvoWindow, ChoicesStayDisabledWhileTheProblemIsSpoken) {
    start();
    nextOperands(0.5, 0.7);
    bool choicesDuringSpeech = true;
    // The callback runs at each pump during speech and samples whether the choices are enabled.
    shell.atPump([&] { choicesDuringSpeech = form->Option1->isEnabled() || form->dcButton2->isEnabled(); });
    form->dcButton2->click();
    EXPECT_FALSE(choicesDuringSpeech);
    // Choices are enabled again after the speech, while Option4 stays disabled and hidden
    // throughout.
    EXPECT_TRUE(form->Option1->isEnabled());
    EXPECT_FALSE(form->Option4->isEnabled());
    EXPECT_TRUE(form->Option4->isHidden());
}

TEST_F(KalvoWindow, SilentPracticeGivesTheSameMarksAndCounts) {
    start();
    // With reading off the marks and counts still work: 7 is right and 8 is wrong for 3 + 4, and
    // no clip is played.
    form->dcButton7->click();
    EXPECT_FALSE(form->canspeak);
    engine.clear();
    nextOperands(0.5, 0.7);
    form->dcButton2->click();
    type("7");
    enter(form->textanswer);
    nextOperands(0.5, 0.7);
    form->dcButton2->click();
    type("8");
    enter(form->textanswer);
    EXPECT_EQ(counts(), "2/1/1");
    EXPECT_TRUE(engine.plays().empty());
}

TEST_F(KalvoWindow, FirstSubtractionNeverGoesBelowZero) {
    start();
    // Option7 is the range 0 to 100 and Option2 the first subtraction, which sets
    // FirstNumBigThanSecNum.
    QTest::mouseClick(form->Option7, Qt::LeftButton);
    QTest::mouseClick(form->Option2, Qt::LeftButton);
    EXPECT_EQ(form->opsign, "-");
    EXPECT_EQ(form->Label19->text(), QStringLiteral("被减数大于减数"));
    form->dcButton7->click();
    // Two hundred reproducible draws from a 64-bit linear congruential step: the top 53 bits
    // divided by 2^53 give a double in [0, 1). Each of the 100 problems uses two of them.
    std::uint64_t state = 12345;
    for (int i = 0; i < 200; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        rnd.push(static_cast<double>(state >> 11) / 9007199254740992.0);
    }
    for (int i = 0; i < 100; ++i) {
        form->dcButton2->click();
        ASSERT_LE(form->Label5->text().toInt(), form->labbeijia->text().toInt());
        ASSERT_LE(form->labbeijia->text().toInt(), 100);
    }
}

TEST_F(KalvoWindow, OperationsSetTheirSignAndClearTheProblem) {
    start();
    // Each entry is an option, its sign, its caption in Label19, and whether it keeps the second
    // number at or below the first.
    const std::tuple<QRadioButton*, const char*, const char16_t*, bool> operations[] = {
        {form->Option9, "-", u"被减数减数为随机", false},
        {form->Option3, "*", u"乘法运算", false},
        {form->Option2, "-", u"被减数大于减数", true},
        {form->Option1, "+", u"加法运算", false},
    };
    for (const auto& [option, sign, caption, secondNotAbove] : operations) {
        nextOperands(0.5, 0.7);
        // A problem is asked first, so the check below shows that choosing an operation clears it
        // back to 0.
        form->dcButton2->click();
        QTest::mouseClick(option, Qt::LeftButton);
        EXPECT_EQ(form->opsign, sign);
        EXPECT_EQ(form->labfuhao->text(), sign);
        EXPECT_EQ(form->Label2->text(), sign);
        EXPECT_EQ(form->Label19->text(), QString::fromUtf16(caption));
        EXPECT_EQ(form->FirstNumBigThanSecNum, secondNotAbove);
        EXPECT_EQ(form->labbeijia->text(), "0");
        EXPECT_EQ(form->Label4->text(), "0");
        // The caption lines up with the chosen option to within 1 pixel.
        EXPECT_NEAR(form->Label19->geometry().bottom(), option->geometry().bottom(), 1);
        EXPECT_TRUE(form->dcButton2->hasFocus());
    }
}

TEST_F(KalvoWindow, PresetRangesSetTheBounds) {
    start();
    QTest::mouseClick(form->Option8, Qt::LeftButton);
    EXPECT_FALSE(form->Text2->isHidden());
    EXPECT_TRUE(form->Label15->isHidden());
    QTest::mouseClick(form->Option6, Qt::LeftButton);
    // Option6 is the preset 0 to 10; it hides the custom boxes and their label Label14[2].
    EXPECT_EQ(form->highnum, "10");
    EXPECT_EQ(form->lownum, "0");
    EXPECT_EQ(form->Label15->text(), QStringLiteral("数字在0与10之间"));
    EXPECT_TRUE(form->Text2->isHidden());
    EXPECT_TRUE(form->Label14[2]->isHidden());
    EXPECT_NEAR(form->Label15->geometry().bottom(), form->Option6->geometry().bottom(), 1);
}

TEST_F(KalvoWindow, CustomRangeIsCheckedAtEveryAsk) {
    start();
    QTest::mouseClick(form->Option8, Qt::LeftButton);
    form->dcButton7->click();

    // An empty bound gives the fill-in message. The answer label is cleared before that check
    // runs, and the ask button stays usable.
    form->Text2->clear();
    form->dcButton2->click();
    ASSERT_EQ(shell.messages().size(), 1u);
    EXPECT_EQ(shell.messages()[0].text, QStringLiteral("请在右下角的两个框中填入数字！"));
    EXPECT_EQ(shell.messages()[0].title, QStringLiteral("请修正错误！"));
    EXPECT_EQ(form->Label4->text(), QString()) << "the answer label is emptied before the check";
    EXPECT_TRUE(form->dcButton2->isEnabled());

    // A lower bound of 12 above an upper bound of 3 gives the second message; lownum keeps its
    // earlier value.
    QTest::keyClicks(form->Text2, "12");
    form->Text3->setText("3");
    form->dcButton2->click();
    ASSERT_EQ(shell.messages().size(), 2u);
    EXPECT_EQ(shell.messages()[1].text, QStringLiteral("请让右下角第二个框中的数字大于第一个框的数字！"));
    EXPECT_EQ(form->lownum, "0") << "nothing else changes";

    // Equal bounds are accepted without a message: both operands are 5 whatever the draws are.
    form->Text2->setText("5");
    form->Text3->setText("5");
    for (double r : {0.0, 0.99}) rnd.push(r);
    form->dcButton2->click();
    EXPECT_EQ(form->labbeijia->text(), "5");
    EXPECT_EQ(form->Label5->text(), "5");
    EXPECT_EQ(shell.messages().size(), 2u);

    form->Text2->setText("7");
    form->Text3->setText("9");
    rnd.push(0.0);
    rnd.push(0.0);
    // A draw of 0.0 gives the lower bound of 7.
    enter(form->Text3);
    EXPECT_EQ(form->labbeijia->text(), "7") << "Enter in a bound box asks";
}

TEST_F(KalvoWindow, BoundBoxesTakeFourDigitsAtMost) {
    start();
    QTest::mouseClick(form->Option8, Qt::LeftButton);
    // Text3 starts at "200". The 0 is accepted while 'a', '.' and '-' are dropped, which gives
    // "2000" with no message.
    QTest::keyClicks(form->Text3, "0a.-");
    EXPECT_EQ(form->Text3->text(), "2000");
    EXPECT_TRUE(shell.messages().empty());
    // A fifth digit is refused with a message; Backspace still edits a full box.
    QTest::keyClick(form->Text3, Qt::Key_5);
    EXPECT_EQ(form->Text3->text(), "2000");
    ASSERT_EQ(shell.messages().size(), 1u);
    EXPECT_EQ(shell.messages()[0].text, QStringLiteral("数字太大了！"));
    EXPECT_EQ(shell.messages()[0].title, QStringLiteral("请注意"));
    QTest::keyClick(form->Text3, Qt::Key_Backspace);
    EXPECT_EQ(form->Text3->text(), "200");
}

TEST_F(KalvoWindow, PastedBoundsThatAreNoWholeNumbersAreRefused) {
    start();
    QTest::mouseClick(form->Option8, Qt::LeftButton);
    // Values set directly skip the key filter. The ask step still rejects text that is not a
    // number and a value above four digits, and leaves highnum at 5.
    form->Text2->setText("abc");
    form->dcButton2->click();
    form->Text2->setText("1");
    form->Text3->setText("123456");
    form->dcButton2->click();
    ASSERT_EQ(shell.messages().size(), 2u);
    EXPECT_EQ(shell.messages()[0].text, QStringLiteral("请在右下角的两个框中填入数字！"));
    EXPECT_EQ(shell.messages()[1].text, QStringLiteral("数字太大了！"));
    EXPECT_EQ(form->highnum, "5");
}

TEST_F(KalvoWindow, AnswerBoxKeyRules) {
    start();
    form->dcButton7->click();
    nextOperands(0.5, 0.7);
    form->dcButton2->click();

    // Letters, '+' and space are dropped, leaving only the 1.
    QTest::keyClicks(form->textanswer, "a+ 1");
    EXPECT_EQ(form->textanswer->text(), "1") << "only digits, '-', '.', Backspace and Enter";

    // A held key: presses repeat without releases, so only one character goes in.
    QTest::keyPress(form->textanswer, Qt::Key_2);
    // A repeat-flagged release and press between the real press and release is a held key, so only
    // one 2 is added.
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_2, Qt::NoModifier, "2", true);
    QCoreApplication::sendEvent(form->textanswer, &repeatRelease);
    QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2", true);
    QCoreApplication::sendEvent(form->textanswer, &repeatPress);
    QTest::keyRelease(form->textanswer, Qt::Key_2);
    EXPECT_EQ(form->textanswer->text(), "12");

    // Ten characters fill the box; an eleventh is refused and the font is at its smallest size.
    type("34567890");
    EXPECT_EQ(form->textanswer->text(), "1234567890");
    type("1");
    EXPECT_EQ(form->textanswer->text(), "1234567890") << "the eleventh character is refused";
    EXPECT_EQ(form->textanswer->font().pointSize(), 28);
    QTest::keyClick(form->textanswer, Qt::Key_Backspace);
    EXPECT_EQ(form->textanswer->text(), "123456789");
    // "1234567890" against 3 + 4 is wrong, yet it is still checked.
    type("0");
    enter(form->textanswer);
    EXPECT_EQ(counts(), "1/0/1") << "a full box can still be submitted";
}

TEST_F(KalvoWindow, AnswerFontShrinksBeyondFourCharacters) {
    start();
    nextOperands(0.5, 0.7);
    form->dcButton2->click();
    // The operands are shown at 42 points.
    EXPECT_EQ(form->labbeijia->font().pointSize(), 42);
    EXPECT_EQ(form->Label5->font().pointSize(), 42);
    type("1234");
    // The size is set from the characters already in the box when a key arrives. A key arriving
    // with 4 characters gives 36 points; one arriving with 5 gives 28.
    EXPECT_EQ(form->textanswer->font().pointSize(), 36);
    type("5");
    EXPECT_EQ(form->textanswer->font().pointSize(), 36);
    type("6");
    EXPECT_EQ(form->textanswer->font().pointSize(), 28);
    // The size follows the characters already in the box when a key arrives.
    QTest::keyClick(form->textanswer, Qt::Key_Backspace);
    QTest::keyClick(form->textanswer, Qt::Key_Backspace);
    EXPECT_EQ(form->textanswer->font().pointSize(), 28);
    // Here the third Backspace arrives with 5 characters in the box and the second with 6, so only
    // the third returns the font to 36.
    QTest::keyClick(form->textanswer, Qt::Key_Backspace);
    EXPECT_EQ(form->textanswer->font().pointSize(), 36);
}

TEST_F(KalvoWindow, EnterWithANonNumberExplainsAndChecksNothing) {
    start();
    nextOperands(0.5, 0.7);
    form->dcButton2->click();
    // "1-2" is not a number, so Enter shows the message and marks and counts nothing.
    type("1-2");
    enter(form->textanswer);
    ASSERT_EQ(shell.messages().size(), 1u);
    EXPECT_EQ(shell.messages()[0].text, QStringLiteral("对不起，(1-2)不是一个数字，我可不知道怎么读！"));
    EXPECT_EQ(shell.messages()[0].title, QStringLiteral("错了"));
    EXPECT_EQ(counts(), "0/0/0");
}

TEST_F(KalvoWindow, ZeroInAnyFormIsWrittenBackAsZero) {
    start();
    form->dcButton7->click();
    // Draws of 0 and 0 make the answer 0. Each spelling is written back into the box as "0" and
    // marked right.
    for (const char* zero : {"-0", "0.0", "00"}) {
        nextOperands(0.0, 0.0);
        form->dcButton2->click();
        type(zero);
        enter(form->textanswer);
        EXPECT_EQ(form->textanswer->text(), "0") << zero;
        EXPECT_EQ(form->okorbad->text(), QStringLiteral("√")) << zero;
    }
}

TEST_F(KalvoWindow, BeforeTheFirstProblemEnterWaitsAndACheckComparesWithZeroPlusZero) {
    start();
    form->dcButton7->click();
    // Before any problem, Enter in the answer box is ignored. The check button still compares the
    // answer with 0 + 0, so "0" is right.
    type("0");
    enter(form->textanswer);
    EXPECT_EQ(counts(), "0/0/0") << "Enter does nothing until a problem was asked";
    form->dcButton1->click();
    EXPECT_EQ(form->okorbad->text(), QStringLiteral("√"));
    EXPECT_EQ(counts(), "1/1/0");
}

TEST_F(KalvoWindow, PastedTextThatIsNoNumberCountsAsWrong) {
    start();
    // "abc" is counted wrong, left in the box, and answered with the wrong clip.
    nextOperands(0.0, 0.0);  // 0 + 0, whose answer a careless reading of "abc" would match
    form->dcButton2->click();
    form->textanswer->setText("abc");
    engine.clear();
    form->dcButton1->click();
    EXPECT_EQ(form->okorbad->text(), QStringLiteral("╳"));
    EXPECT_EQ(counts(), "1/0/1");
    EXPECT_EQ(form->textanswer->text(), "abc");
    EXPECT_EQ(playedSpans(), spansOf({Clip::wrong}));
}

TEST_F(KalvoWindow, EmptyAnswerIsNotChecked) {
    start();
    // With an empty box, the check button only moves the focus to the answer box.
    form->dcButton1->click();
    EXPECT_EQ(counts(), "0/0/0");
    EXPECT_TRUE(form->textanswer->hasFocus());
}

TEST_F(KalvoWindow, ProductBeyondReadingIsMarkedRightWithoutPraise) {
    start();
    QTest::mouseClick(form->Option3, Qt::LeftButton);
    QTest::mouseClick(form->Option8, Qt::LeftButton);
    // 500 × 500 = 250000, which is beyond what the reader reads. The answer is marked right and
    // counted, but only the equals clip plays: no number and no praise.
    form->Text2->setText("500");
    form->Text3->setText("500");
    form->dcButton2->click();
    engine.clear();
    type("250000");
    enter(form->textanswer);
    EXPECT_EQ(form->okorbad->text(), QStringLiteral("√"));
    EXPECT_EQ(counts(), "1/1/0");
    ASSERT_EQ(shell.messages().size(), 1u);
    EXPECT_EQ(shell.messages()[0].text, QStringLiteral("对不起，数字(250000)太大了，我年纪太小了，不会读！"));
    EXPECT_EQ(playedSpans(), spansOf({Clip::equals}));
}

TEST_F(KalvoWindow, RightAnswerDisablesTheCheckButtonButEnterChecksAgain) {
    start();
    form->dcButton7->click();
    nextOperands(0.5, 0.7);
    form->dcButton2->click();
    type("7");
    enter(form->textanswer);
    // The check button is disabled after the right answer, so this click adds nothing. Enter in
    // the answer box checks again and counts a second right answer.
    form->dcButton1->click();
    EXPECT_EQ(counts(), "1/1/0");
    form->textanswer->setFocus();
    enter(form->textanswer);
    EXPECT_EQ(counts(), "2/2/0");
}

TEST_F(KalvoWindow, HelpPanelReplacesTheMainPanelAndRestoresTheMatchingSwitch) {
    start();
    // The help panel hides the main panel and its buttons. cmdhelp shows them again, restoring
    // dcButton7 or dcButton8 to match whether reading is on.
    form->dcButton3->click();
    EXPECT_FALSE(form->Picture6->isHidden());
    for (QWidget* w : std::initializer_list<QWidget*>{form->pic1, form->Label21, form->dcButton3, form->dcButton4,
                                                     form->dcButton7, form->dcButton8, form->cpvSlider1})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    form->cmdhelp->click();
    EXPECT_TRUE(form->Picture6->isHidden());
    EXPECT_FALSE(form->pic1->isHidden());
    EXPECT_FALSE(form->dcButton7->isHidden());
    EXPECT_TRUE(form->dcButton8->isHidden());

    form->dcButton7->click();
    form->dcButton3->click();
    form->cmdhelp->click();
    EXPECT_TRUE(form->dcButton7->isHidden());
    EXPECT_FALSE(form->dcButton8->isHidden());
}

TEST_F(KalvoWindow, ExitEndsAtOnceWithoutClosingTheVoiceFileWhileClosingTheWindowDoes) {
    start();
    // Exit makes the shell quit once and does not close the voice file. Closing the window issues
    // the close.
    form->dcButton4->click();
    EXPECT_EQ(shell.quits(), 1);
    EXPECT_NE(engine.calls().back().command, "close");
    form->close();
    EXPECT_EQ(engine.calls().back().command, "close");
}

TEST_F(KalvoWindow, HelpPanelSaysWhereParentsPutTheirOwnFiles) {
    // The help panel's last line shows the folder set here. The label lies inside Picture6 and
    // does not overlap cmdhelp.
    shell.setUserDataFolder(QStringLiteral("/home/ann/.local/share/quenby-suite/kalvo"));
    start();
    form->dcButton3->click();
    ASSERT_EQ(form->labdatafolder->parentWidget(), form->Picture6);
    EXPECT_TRUE(form->labdatafolder->isVisible());
    EXPECT_TRUE(form->labdatafolder->text().endsWith(QStringLiteral("\n    /home/ann/.local/share/quenby-suite/kalvo")));
    EXPECT_TRUE(form->Picture6->rect().contains(form->labdatafolder->geometry()));
    EXPECT_FALSE(form->labdatafolder->geometry().intersects(form->cmdhelp->geometry()));
}

/*
 * Tests of the window at start-up and of its toolbar. They cover button captions, tips and enabled
 * states, the layout worked out from the screen size in twips, the popups (lesson list, volume
 * slider, help panel) and where they open and close, and the reading-mode buttons. Most tests call
 * start() and then drive the toolbar through click(), Toolbar1_ButtonClick or pointer events,
 * checking the widgets and the calls recorded by the engine and shell doubles. The last test
 * compares toolbar icons drawn by ToolbarIconEngine with icons made straight from the artwork.
 */
#include "form1_fixture.h"

#include "DcButton.h"
#include "Form1Artwork.h"
#include "ToolbarIconEngine.h"

#include <QFrame>
#include <QHelpEvent>
#include <QIcon>
#include <QToolTip>

namespace {

// One toolbar button's expected key, caption, tip and enabled state at start-up; an empty tip
// means the button has none.
struct ButtonLook {
    const char* key;
    const char16_t* caption;
    const char16_t* tip;
    bool enabled;
};

}  // namespace

TEST_F(VordaWindow, StartsFullScreenWithNineButtonsAndNoLesson) {
    // At 15 twips per pixel, 28800 × 16200 twips is the 1920 × 1080 px window checked below.
    shell.setScreenTwips({28800, 16200});
    start();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Zindle3.0版"));
    EXPECT_EQ(form->size(), QSize(1920, 1080));
    const ButtonLook looks[] = {
        {"xuanke", u"选择课程", u"选择一篇课文学习", true}, {"readword", u"读单个字", u"每次点击读出一个字", false},
        {"readline", u"读一行", u"每次点击读出一行字", false}, {"readall", u"读全篇", u"朗读全文", false},
        {"lianxi", u"本课练习", u"随机从本课中选字练习", false}, {"readornot", u"朗 读", u"是否可朗读", false},
        {"vol", u"音 量", u"调整音量大小", true},           {"help", u"帮 助", u"", true},
        {"quit", u"退 出", u"", true}};
    for (const ButtonLook& look : looks) {
        ASSERT_NE(button(look.key), nullptr) << look.key;
        EXPECT_EQ(button(look.key)->text(), QString::fromUtf16(look.caption)) << look.key;
        // The pointer resting on a button shows its tip; a button without a tip shows none (not its caption).
        QHelpEvent rest(QEvent::ToolTip, QPoint(5, 5), buttonWidget(look.key)->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(buttonWidget(look.key), &rest);
        // An empty tip string starts with 0; for such a button the test only checks that its
        // caption is not shown as its tip.
        if (look.tip[0] != 0)
            EXPECT_EQ(QToolTip::text(), QString::fromUtf16(look.tip)) << look.key;
        else
            EXPECT_NE(QToolTip::text(), QString::fromUtf16(look.caption)) << look.key;
        EXPECT_EQ(button(look.key)->isEnabled(), look.enabled) << look.key;
    }
    // Picture 6 is the reading-on image of the switch; the volume tests show 7 when reading is
    // off.
    EXPECT_EQ(form->buttonImage("readornot"), 6);
    // 2 is character mode; the mode test below maps row to 1 and whole lesson to 0.
    EXPECT_EQ(form->readword, 2);
    EXPECT_FALSE(form->checkORstudy);
    EXPECT_FALSE(form->speaking);
    for (QWidget* hidden : std::initializer_list<QWidget*>{form->Text1, form->pic4, form->cpvSlider1, form->Picture7,
                                                          form->pic8, form->Picture1, form->Picture4})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    // The picture is centred; the text would stand a third of the free height down.
    EXPECT_EQ(form->Image1->geometry(), QRect(672, 216, 576, 648));
    EXPECT_EQ(form->picwidth, qRound(28800 * 0.3));
    // Worked: 16200 × 0.58 = 9396, and (16200 − 9396) / 3 = 2268 twips, which is 151.2, or 151 px.
    EXPECT_EQ(form->Text1->y(), qRound((16200 - qRound(16200 * 0.58)) / 3.0 / 15));
    EXPECT_GT(form->Text1->y(), form->Toolbar1->geometry().bottom());
    // The quiz panel takes exactly the rectangle of the text it replaces.
    EXPECT_EQ(form->pic8->geometry(), form->Text1->geometry());
    EXPECT_EQ(form->cpvSlider1->accessibleName(), QStringLiteral("调节音量"));
    EXPECT_EQ(form->Label4->text(), QStringLiteral("Zindle  Ver 3.0"));
    EXPECT_EQ(form->Command6->text(), QStringLiteral("确  定"));
    EXPECT_EQ(form->Command1->text(), QStringLiteral("暂  停"));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("请选择课程"));
    EXPECT_EQ(form->List1->count(), 9);
    EXPECT_TRUE(form->textFilterInstalled());
    // The last engine call at start-up opens the voice file under the program folder.
    ASSERT_FALSE(engine.calls().empty());
    EXPECT_EQ(engine.calls().back().command, "open");
    EXPECT_EQ(engine.calls().back().path, (dir.path() + "/voice/voice.voc").toStdString());
    // The random source is seeded exactly once during start-up.
    EXPECT_EQ(rnd.seeds(), 1);
}

TEST_F(VordaWindow, BeforeALessonOnlyLessonsVolumeHelpAndQuitAct) {
    start();
    // With no lesson, none of these presses changes the mode, the switch, or the hidden quiz
    // panel.
    for (const char* key : {"readword", "readline", "readall", "lianxi", "readornot"}) click(key);
    EXPECT_EQ(form->readword, 2);
    EXPECT_TRUE(form->canread);
    EXPECT_EQ(form->buttonImage("readornot"), 6);
    EXPECT_TRUE(form->pic8->isHidden());

    click("xuanke");
    EXPECT_FALSE(form->pic4->isHidden());
    EXPECT_TRUE(form->List1->hasFocus());
    // Stands for the pointer over the window background, which closes the open lesson list.
    form->Form_MouseMove();
    click("vol");
    EXPECT_FALSE(form->cpvSlider1->isHidden());
    click("help");
    EXPECT_FALSE(form->Picture7->isHidden());
    // Command6 is the help panel's confirm button, which closes the panel.
    QTest::mouseClick(form->Command6, Qt::LeftButton);
    click("quit");
    // Quit asks the shell to quit once, and its last engine call closes the player.
    EXPECT_EQ(shell.quits(), 1);
    EXPECT_EQ(engine.calls().back().command, "close");
}

TEST_F(VordaWindow, PopupsOpenBesideTheLastToolbarPointerAndCloseOffThem) {
    start();
    // A press on the volume button at (10, 12) of it: the slider opens 100 twips left and 90 above.
    QWidget* vol = buttonWidget("vol");
    const QPoint at(10, 12);
    QTest::mouseClick(vol, Qt::LeftButton, {}, at);
    const QPoint inToolbar = vol->mapTo(form->Toolbar1, at);
    // toolbarx and toolbary hold the last press in toolbar coordinates, converted to twips at 15
    // per pixel.
    EXPECT_FLOAT_EQ(form->toolbarx, inToolbar.x() * 15.0f);
    EXPECT_FLOAT_EQ(form->toolbary, inToolbar.y() * 15.0f);
    ASSERT_FALSE(form->cpvSlider1->isHidden());
    // The slider opens 100 twips left of and 90 twips above that press, converted back to pixels.
    EXPECT_EQ(form->cpvSlider1->pos(), QPoint(qRound((inToolbar.x() * 15.0 - 100) / 15), qRound((inToolbar.y() * 15.0 - 90) / 15)));

    // Over the slider itself it stays; over the window background it closes.
    mouse(form->cpvSlider1, QEvent::MouseMove, {5, 5});
    EXPECT_FALSE(form->cpvSlider1->isHidden());
    mouse(form.get(), QEvent::MouseMove, {form->width() - 5, form->height() - 5});
    EXPECT_TRUE(form->cpvSlider1->isHidden());

    // The lesson list opens the same way and closes over the picture, over the toolbar and over the text.
    form->Toolbar1_MouseDown(3000, 600);
    form->Toolbar1_ButtonClick(QStringLiteral("xuanke"));
    // Worked: 3000 − 100 = 2900 twips is 193.3, so 193 px, and 600 − 90 = 510 twips is 34 px.
    EXPECT_EQ(form->pic4->pos(), QPoint(qRound(2900 / 15.0), qRound(510 / 15.0)));
    mouse(form->pic4, QEvent::MouseMove, {20, 20});
    EXPECT_FALSE(form->pic4->isHidden());
    mouse(form->Image1, QEvent::MouseMove, {20, 20});
    EXPECT_TRUE(form->pic4->isHidden());

    form->Toolbar1_ButtonClick(QStringLiteral("xuanke"));
    // Moving over a toolbar button both closes the list and records the new toolbar point.
    mouse(buttonWidget("help"), QEvent::MouseMove, {4, 4});
    EXPECT_TRUE(form->pic4->isHidden());
    const QPoint helpAt = buttonWidget("help")->mapTo(form->Toolbar1, QPoint(4, 4));
    EXPECT_FLOAT_EQ(form->toolbarx, helpAt.x() * 15.0f);

    form->Toolbar1_ButtonClick(QStringLiteral("vol"));
    form->Toolbar1_ButtonClick(QStringLiteral("xuanke"));
    // Over the text viewport every open popup closes, here the slider and the list together.
    mouse(form->Text1->viewport(), QEvent::MouseMove, {5, 5});
    EXPECT_TRUE(form->pic4->isHidden());
    EXPECT_TRUE(form->cpvSlider1->isHidden());
}

TEST_F(VordaWindow, HelpInStudyModeHidesTheTextAndRestoresIt) {
    start();
    chooseLesson(QStringLiteral("小小的船"));
    ASSERT_FALSE(form->Text1->isHidden());
    const QPoint picture = form->Image1->pos();
    // Set by hand so the test can see that help ends the opening speech and sends a stop.
    form->introplaying = true;
    click("help");
    EXPECT_FALSE(form->introplaying);
    EXPECT_EQ(commands().back(), "stop");
    EXPECT_FALSE(form->Picture7->isHidden());
    EXPECT_TRUE(form->Text1->isHidden());
    EXPECT_TRUE(form->Image1->isHidden());
    // While help is open, the lesson and help buttons are disabled, and confirming enables them
    // again.
    EXPECT_FALSE(button("xuanke")->isEnabled());
    EXPECT_FALSE(button("help")->isEnabled());
    EXPECT_EQ(form->Picture7->geometry().center(), form->rect().center());

    QTest::mouseClick(form->Command6, Qt::LeftButton);
    EXPECT_TRUE(form->Picture7->isHidden());
    EXPECT_FALSE(form->Text1->isHidden());
    EXPECT_FALSE(form->Image1->isHidden());
    EXPECT_EQ(form->Image1->pos(), picture);
    EXPECT_TRUE(button("xuanke")->isEnabled());
    EXPECT_TRUE(button("help")->isEnabled());
}

TEST_F(VordaWindow, HelpInQuizModeHidesTheQuizPanelAndKeepsTheTextHidden) {
    start();
    chooseLesson(QStringLiteral("小小的船"));
    // The quiz panel in place of the text, as the practice button leaves it.
    form->checkORstudy = true;
    form->Text1->hide();
    form->pic8->show();
    form->showhelp();
    // Help hides the quiz panel, and confirming brings back the panel, not the text.
    EXPECT_TRUE(form->pic8->isHidden());
    EXPECT_TRUE(form->Text1->isHidden());
    form->Command6_Click();
    EXPECT_FALSE(form->pic8->isHidden());
    EXPECT_TRUE(form->Text1->isHidden());
}

TEST_F(VordaWindow, LessonsAndHelpWaitWhileASpeechRuns) {
    start();
    // While speaking is set, both the lesson list and help are refused, and help stays enabled.
    form->speaking = true;
    click("xuanke");
    click("help");
    EXPECT_TRUE(form->pic4->isHidden());
    EXPECT_TRUE(form->Picture7->isHidden());
    EXPECT_TRUE(button("help")->isEnabled());
}

TEST_F(VordaWindow, ReadingModeButtonsSetTheModeAndStopASpeech) {
    start();
    chooseLesson(QStringLiteral("小小的船"));
    struct Mode {
        const char* key;
        std::int16_t readword;
        QLabel* pointer;
    };
    // Each reading-mode key, the readword value it sets and the label whose picture becomes the
    // text's pointer.
    const Mode modes[] = {{"readline", 1, form->Picture2}, {"readall", 0, form->Picture1}, {"readword", 2, form->Picture3}};
    for (const Mode& mode : modes) {
        form->speaking = true;
        form->stopspeak = false;
        click(mode.key);
        EXPECT_EQ(form->readword, mode.readword) << mode.key;
        EXPECT_FALSE(form->speaking) << mode.key;
        EXPECT_TRUE(form->stopspeak) << mode.key;
        // The pointer over the text takes the picture of the mode now on.
        EXPECT_EQ(form->Text1->viewport()->cursor().pixmap().toImage(), mode.pointer->pixmap().toImage()) << mode.key;
    }
}

TEST_F(VordaWindow, TheToolbarShowsWhichReadingModeIsOn) {
    const char* const keys[] = {"readword", "readline", "readall"};
    const auto checkedKeys = [&] {
        QStringList on;
        for (const char* key : keys)
            if (buttonWidget(key)->property("readingModeOn").toBool()) on << QString::fromLatin1(key);
        return on;
    };
    start();
    EXPECT_EQ(checkedKeys(), QStringList{QStringLiteral("readword")}) << "character mode at start";
    chooseLesson(QStringLiteral("小小的船"));
    // A press on the mode that is on already keeps it shown as on.
    for (const char* key : {"readline", "readall", "readall", "readword"}) {
        click(key);
        EXPECT_EQ(checkedKeys(), QStringList{QString::fromLatin1(key)}) << key;
    }
}

TEST_F(VordaWindow, PauseButtonPausesTheClipPlayer) {
    start();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    EXPECT_EQ(commands().back(), "pause");
}

TEST_F(VordaWindow, ClosingTheWindowClosesThePlayerAndGivesThePointerBack) {
    start();
    // The toolbar has its own pointer while the window is open; closing clears it and the list's
    // as well.
    EXPECT_TRUE(form->Toolbar1->testAttribute(Qt::WA_SetCursor));
    form->close();
    EXPECT_EQ(commands().back(), "close");
    EXPECT_FALSE(form->Toolbar1->testAttribute(Qt::WA_SetCursor));
    EXPECT_FALSE(form->List1->viewport()->testAttribute(Qt::WA_SetCursor));
    // Closing the window closes the player but does not ask the shell to quit.
    EXPECT_EQ(shell.quits(), 0);
}

TEST_F(VordaWindow, HelpPanelSaysWhereParentsPutTheirOwnFiles) {
    shell.setUserDataFolder(QStringLiteral("/home/ann/.local/share/quenby-suite/vorda"));
    start();
    click("help");
    ASSERT_EQ(form->labdatafolder->parentWidget(), form->Picture7);
    EXPECT_TRUE(form->labdatafolder->isVisible());
    // The help label ends with the user data folder the shell reports, on its own indented line.
    EXPECT_TRUE(form->labdatafolder->text().endsWith(QStringLiteral("\n    /home/ann/.local/share/quenby-suite/vorda")));
    // The label must fit inside the help panel and clear the confirm button.
    EXPECT_TRUE(form->Picture7->rect().contains(form->labdatafolder->geometry()));
    EXPECT_FALSE(form->labdatafolder->geometry().intersects(form->Command6->geometry()));
}

// A toolbar picture drawn when first shown looks as an icon made from the picture would, enabled and disabled, at
// the picture's own size and scaled down to a small toolbar's.
TEST(ToolbarIcon, LooksAsAnIconMadeFromThePicture) {
    // Three sample picture indexes are checked at two sizes and in both modes.
    for (int index : {1, 7, 9}) {
        // The QIcon takes ownership of the engine it is given.
        const QIcon drawnWhenShown(new vorda::ToolbarIconEngine(index));
        const QIcon fromPicture(vorda::artwork::toolbarImage(index));
        for (const QSize size : {QSize(64, 64), QSize(40, 40)}) {
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                const QImage shown = drawnWhenShown.pixmap(size, mode).toImage();
                EXPECT_EQ(shown.size(), size);
                EXPECT_EQ(shown, fromPicture.pixmap(size, mode).toImage())
                    << "picture " << index << " at " << size.width() << " px, mode " << mode;
            }
        }
    }
}

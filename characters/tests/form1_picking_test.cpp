/*
 * Tests of what the pointer picks in the lesson text under each reading mode, and what a press
 * then plays. VordaPicking starts the window with "小小的船" chosen and clears the engine and shell
 * logs, so each test sees only its own calls. moveOver and pressOn act at a character unit found
 * by unitOf, and selected() reads the highlighted text. playedSpans and shell.waits report the
 * clips played and the waits recorded between them.
 */
#include "form1_fixture.h"

using Spans = std::vector<std::pair<int, int>>;

// The fixture for every picking test; SetUp leaves character mode on and "小小的船" shown.
struct VordaPicking : VordaWindow {
    void SetUp() override {
        VordaWindow::SetUp();
        start();
        chooseLesson(QStringLiteral("小小的船"));
        // Clearing after the choice drops the calls and messages the choice itself caused.
        engine.clear();
        shell.clearLog();
    }
};

TEST_F(VordaPicking, CharacterModeShowsThePinyinOnACharacterAndTheSpaceAfterIt) {
    const int yue = unitOf(QStringLiteral("月"));
    // Both the character's own unit and the one after it must pick the same character and the same
    // tip.
    for (int unit : {yue, yue + 1}) {
        form->Text1->setToolTip(QString());
        moveOver(unit);
        EXPECT_EQ(selected(), QStringLiteral("月")) << unit;
        EXPECT_EQ(form->Text1->toolTip(), QStringLiteral(" yuè ")) << unit;
    }
    // Full-width punctuation is one two-byte character: picked whole, with no pinyin of its own, so the tip
    // shows none rather than the pinyin of the character before it.
    moveOver(unitOf(QStringLiteral("。")));
    EXPECT_EQ(selected(), QStringLiteral("。"));
    EXPECT_EQ(form->Text1->toolTip(), QString());

    // A press in character mode plays one clip, waits once and is no longer speaking when it
    // returns.
    pressOn(yue);
    EXPECT_EQ(playedSpans(), (Spans{{1410, 2100}}));
    EXPECT_EQ(shell.waits(), std::vector<int>{540});
    EXPECT_FALSE(form->speaking);
}

TEST_F(VordaPicking, TheFirstCharacterOfARowComesWithTheLineEndAndShowsItsOwnPinyin) {
    moveOver(unitOf(QStringLiteral("月")));
    moveOver(unitOf(QStringLiteral("弯")));
    // The first character of a row is picked together with the newline before it.
    EXPECT_EQ(selected(), QStringLiteral("\n弯"));
    EXPECT_EQ(form->Text1->toolTip(), QStringLiteral(" wān ")) << "not the pinyin of the character before it";
    pressOn(unitOf(QStringLiteral("弯")));
    EXPECT_EQ(playedSpans(), (Spans{{910, 1400}}));
    // hang counts rows from the title as 0, so the first body row is 1.
    EXPECT_EQ(form->hang, 1);
}

TEST_F(VordaPicking, ADigitPicksNothing) {
    chooseLesson(QStringLiteral("数字歌"));
    engine.clear();
    moveOver(unitOf(QStringLiteral("只")));
    ASSERT_EQ(selected(), QStringLiteral("只"));
    moveOver(unitOf(QStringLiteral("1")));
    // A digit leaves the previous pick in place rather than selecting itself.
    EXPECT_EQ(selected(), QStringLiteral("只"));
    pressOn(unitOf(QStringLiteral("2")));
    EXPECT_TRUE(engine.calls().empty());
}

TEST_F(VordaPicking, RowModeSpeaksTheTitleAndTheContentRows) {
    click("readline");
    moveOver(unitOf(QStringLiteral("的")));
    // In row mode the whole title row is picked, with its leading newline and the spaces
    // layouttext put between characters.
    EXPECT_EQ(selected(), QStringLiteral("\n小 小 的 船 "));
    EXPECT_EQ(form->Text1->toolTip(), QString());
    pressOn(unitOf(QStringLiteral("的")));
    EXPECT_EQ(form->hang, 0);
    // Clips are 350 long and 370 apart from 200000, so the n-th character in reading order starts
    // at 200000 + 370·n. Each wait is 0.9 × 350 = 315.
    EXPECT_EQ(playedSpans(), (Spans{{200000, 200350}, {200370, 200720}, {200740, 201090}, {201110, 201460}}));
    EXPECT_EQ(shell.waits(), (std::vector<int>{315, 315, 315, 315}));
    // The highlight ended on the last character spoken.
    EXPECT_EQ(selected(), QStringLiteral("船"));
    EXPECT_EQ(form->Text1->selectionStart(), unitOf(QStringLiteral("船")));

    engine.clear();
    pressOn(unitOf(QStringLiteral("尖")));
    EXPECT_EQ(form->hang, 2);
    ASSERT_EQ(engine.plays().size(), 9u);
    // Reading order counts 4 title characters (0 to 3) and the 10 of the first row (4 to 13), so
    // the second row starts at index 14. Its 9 characters end at index 22.
    EXPECT_EQ(engine.plays().front().from, 200000 + 14 * 370);
    EXPECT_EQ(engine.plays().back().from, 200000 + 22 * 370);
}

TEST_F(VordaPicking, RowModeOnAnEmptyLineDoesNothing) {
    click("readline");
    // The text starts with CRLF, then the title, then "\r\n\r\n"; +2 lands on the second CRLF,
    // which is the blank line between title and body.
    const int emptyLine = unitOf(QStringLiteral("\r\n\r\n")) + 2;
    moveOver(unitOf(QStringLiteral("月")));
    const QString before = selected();
    moveOver(emptyLine);
    EXPECT_EQ(selected(), before);
    pressOn(emptyLine);
    EXPECT_TRUE(engine.calls().empty());
}

TEST_F(VordaPicking, ASixthRowKeepsTheReadingListItHad) {
    chooseLesson(QStringLiteral("数字歌"));
    click("readline");
    // readlist is replaced by one clip from 1 to 2. The press on row 5 (the sixth row) plays
    // exactly that clip, so that row does not rebuild the list.
    form->readlist = {vorda::WordClip{QStringLiteral("十"), 1, 2, QString()}};
    engine.clear();
    pressOn(unitOf(QStringLiteral("十")));
    EXPECT_EQ(form->hang, 5);
    EXPECT_EQ(playedSpans(), (Spans{{1, 2}}));
}

TEST_F(VordaPicking, WholeLessonModePicksEverything) {
    click("readall");
    moveOver(unitOf(QStringLiteral("两")));
    EXPECT_EQ(selected(), form->Text1->text());
    pressOn(unitOf(QStringLiteral("月")));
    // 25 list entries: the 23 characters of the text plus the two closing rows.
    EXPECT_EQ(form->readlist.size(), 25u);
    // Every character of the text in reading order; the two closing rows of the list are not in the text.
    ASSERT_EQ(engine.plays().size(), 23u);
    EXPECT_EQ(engine.plays().front().from, 200000);
    EXPECT_EQ(engine.plays().back().from, 200000 + 22 * 370);
}

TEST_F(VordaPicking, TheHighlightStaysWithTheSpeechAndAPressStopsIt) {
    click("readline");
    QString duringSpeech;
    // The press pumps once before its speech starts; the pointer moves and presses during the first clip.
    shell.atPump([&] {
        shell.atPump([&] {
            moveOver(unitOf(QStringLiteral("两")));
            duringSpeech = selected();
            pressOn(unitOf(QStringLiteral("尖")));
        });
    });
    pressOn(unitOf(QStringLiteral("月")));
    // While the first clip of the title row plays, the highlight is on its first character, not
    // where the pointer moved.
    EXPECT_EQ(duringSpeech, QStringLiteral("弯"));
    // The first clip, cut by the second press, and nothing after it.
    EXPECT_EQ(commands(), (std::vector<std::string>{"stop", "play", "stop"}));
    EXPECT_FALSE(form->speaking);
    EXPECT_FALSE(form->stopspeak);
    pressOn(unitOf(QStringLiteral("尖")));
    // Engine calls were not cleared, so the 10 plays are the one clip from before plus the 9
    // characters of the second row.
    EXPECT_EQ(engine.plays().size(), 10u);
}

TEST_F(VordaPicking, ARightPressIsSwallowed) {
    moveOver(unitOf(QStringLiteral("月")));
    pressOn(unitOf(QStringLiteral("船")), Qt::RightButton);
    EXPECT_EQ(selected(), QStringLiteral("月"));
    EXPECT_TRUE(engine.calls().empty());
    // The right press opens no context menu.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // A second explicit install still leaves the install count at one.
    form->installTextFilter();
    EXPECT_EQ(form->textFilterInstalls(), 1);
}

TEST_F(VordaWindow, ARightPressInstallsTheFilterOnce) {
    // Built without Form_Load, so the filter is not installed yet when the first right press
    // arrives.
    form = std::make_unique<vorda::Form1>(shell, rnd, mmc1, mixer, waveIn);
    EXPECT_FALSE(form->textFilterInstalled());
    form->Text1_MouseDown(Qt::RightButton, Qt::NoModifier, 30, 30);
    form->Text1_MouseDown(Qt::RightButton, Qt::NoModifier, 30, 30);
    EXPECT_TRUE(form->textFilterInstalled());
    EXPECT_EQ(form->textFilterInstalls(), 1);
}

TEST_F(VordaPicking, WithReadingOffAPressOnlyHighlights) {
    // The switch turns reading off; a later press must only move the highlight.
    click("readornot");
    engine.clear();
    pressOn(unitOf(QStringLiteral("月")));
    EXPECT_EQ(selected(), QStringLiteral("月"));
    EXPECT_TRUE(engine.calls().empty());
    EXPECT_FALSE(form->speaking);
}

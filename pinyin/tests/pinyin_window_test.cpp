/*
 * Drives the Pimbra main window on test doubles: a fake shell that records messages and screen
 * size, a movie control that records each call, and a mixer. Menu actions are triggered by object
 * name, and their effects are read back as the movie asked for, the window title, the stop
 * button's state and the messages shown. Movie files are made in the fixture's program folder; one
 * test adds a per-user folder that is searched first, file by file.
 */
#include "DcButton.h"
#include "frmabout.h"
#include "pimbra_fixture.h"

#include <QFrame>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QTest>
#include <QTimer>

using pinyin::testing::PimbraFixture;

namespace {

using PimbraWindow = PimbraFixture;

// Title and texts of the missing-file message: the first text follows a missing item of the pinyin
// folder mv, the second a missing one of the song folder.
const QString kMissingTitle = QStringLiteral("文件丢失");
const QString kPinyinMissing = QStringLiteral("文件丢失，本拼音不能正常学习！请重新安装");
const QString kSongMissing = QStringLiteral("文件丢失，本歌曲不能正常欣赏！请重新安装");

// No movie files exist here, yet the idle movie mv/1.mv is asked for, set playing with its menu
// off as the last three calls, and no message is shown.
TEST_F(PimbraWindow, StartsOnTheIdleMovieWithTheStopButtonDisabled) {
    pinyin::Form1& form = start();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Pimbra2.0版"));
    EXPECT_FALSE(form.dcButton1->isEnabled());
    EXPECT_EQ(form.dcButton1->text(), QStringLiteral("停止"));
    EXPECT_EQ(form.centralWidget()->palette().color(QPalette::Window), QColor(Qt::black));
    const QString idle = folder.path() + QStringLiteral("/mv/1.mv");
    ASSERT_GE(movie->calls().size(), 3);
    EXPECT_EQ(movie->calls().mid(movie->calls().size() - 3),
              QStringList({QStringLiteral("Movie=") + idle, QStringLiteral("Playing=true"), QStringLiteral("Menu=false")}));
    EXPECT_TRUE(shell.messages().empty()) << "no existence test for the idle movie at start-up";
    ASSERT_NE(form.aboutWindow, nullptr);
    EXPECT_FALSE(form.aboutWindow->isVisible());
    EXPECT_EQ(form.aboutWindow->windowTitle(), QStringLiteral("关于  Pimbra2.0"));
    // The movie control's view is placed inside Picture1, the movie area.
    EXPECT_EQ(movie->view()->parentWidget(), form.Picture1);
    EXPECT_FALSE(form.Picture1->accessibleName().isEmpty());
}

TEST_F(PimbraWindow, LaysTheMovieAreaOutAgainstTheScreen) {
    shell.setScreenTwips(QSize(19200, 12000));  // 1280 × 800 pixels
    pinyin::Form1& form = start();
    EXPECT_EQ(form.width(), 1280);
    // Width: outer height (12000 − 330 twips) × 1.313 = 15322.71 twips; centred on the screen.
    const QRect picture = form.Picture1->geometry();
    // At 15 twips a pixel the screen is 1280 × 800; 15322.71 twips is 1021.5 pixels, giving 1022,
    // and (1280 − 1022) / 2 = 129 centres it.
    EXPECT_EQ(picture.width(), 1022);
    EXPECT_EQ(picture.left(), 129);
    EXPECT_EQ(picture.top(), 0);
    form.layout()->activate();
    // The layout is activated first so the heights are current; the area fills the central widget
    // less about 3 pixels.
    EXPECT_NEAR(picture.height(), form.centralWidget()->height() - 3, 1);
    // The control's geometry is in the area's own coordinates, so it starts at 0, 0.
    EXPECT_EQ(movie->geometry(), QRect(QPoint(0, 0), picture.size()));
    // The stop button sits 40 twips (about 3 pixels) inside the area's lower right corner.
    const QRect stop = form.dcButton1->geometry();
    EXPECT_NEAR(picture.right() - stop.right(), 3, 1);
    EXPECT_NEAR(picture.bottom() - stop.bottom(), 3, 1);
}

// Once the window is on the screen its real frame is known (the offscreen platform draws a thin one); the size rule
// runs again with it, so the window with its frame is as tall as the screen less 330 twips.
TEST_F(PimbraWindow, SizeRuleRunsAgainWithTheRealFrameOnceTheWindowIsShown) {
    shell.setScreenTwips(QSize(19200, 12000));  // 1280 × 800 pixels
    pinyin::Form1& form = start();
    const int heightBeforeShown = form.height();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect outer = form.frameGeometry();
    const QRect inner = form.geometry();
    ASSERT_GT(outer.height(), inner.height()) << "the platform frames the window";
    // 11670 twips / 15 = 778 pixels for the framed window; before show the height rested on a
    // guessed title bar, so it must change once the real frame is known.
    EXPECT_EQ(outer.height(), 778) << "(12000 - 330) / 15 pixels with the frame";
    EXPECT_EQ(outer.width(), 1280);
    EXPECT_NE(form.height(), heightBeforeShown) << "the style's title bar was only a guess";
    form.layout()->activate();
    EXPECT_NEAR(form.Picture1->height(), form.centralWidget()->height() - 3, 1);
    const QRect stop = form.dcButton1->geometry();
    EXPECT_NEAR(form.Picture1->geometry().bottom() - stop.bottom(), 3, 1);
}

// On a screen narrower than 1024 pixels, landscape or portrait, every titled menu stays on the menu bar (none behind
// its overflow button) and the movie area with its stop button stays inside the window.
TEST_F(PimbraWindow, EveryMenuAndTheMovieAreaFitANarrowScreen) {
    // Twips of 640 × 480, 800 × 600, 600 × 800 portrait, 1024 × 768 and 1280 × 800 screens.
    const QSize screens[] = {QSize(9600, 7200), QSize(12000, 9000), QSize(9000, 12000), QSize(15360, 11520),
                             QSize(19200, 12000)};
    for (const QSize screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width() / 15) + " x " + std::to_string(screen.height() / 15));
        shell.setScreenTwips(screen);
        pinyin::Form1& form = start();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QMenuBar* bar = form.menuBar();
        // The framed window is exactly as wide as each screen.
        EXPECT_EQ(form.frameGeometry().width(), screen.width() / 15);
        for (QAction* entry : bar->actions()) {
            if (!entry->menu()) continue;
            const QRect place = bar->actionGeometry(entry);
            // Only titled entries, those with a menu, must lie wholly inside the bar.
            EXPECT_TRUE(place.isValid() && bar->rect().contains(place)) << entry->text().toStdString();
        }
        // The bar's overflow button, found by the object name Qt gives it, may be absent but must
        // not be visible.
        auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        EXPECT_TRUE(overflow == nullptr || !overflow->isVisible());
        const QRect client = form.centralWidget()->rect();
        EXPECT_TRUE(client.contains(form.Picture1->geometry())) << form.Picture1->geometry().left() << " "
                                                                << form.Picture1->geometry().width();
        EXPECT_TRUE(client.contains(form.dcButton1->geometry()));
    }
}

// On desktops with a global menu bar the menus would leave the window; they stay in it.
TEST_F(PimbraWindow, MenusStayInTheWindow) {
    pinyin::Form1& form = start();
    // With the native menu bar off, the menus are drawn in the window's own bar.
    EXPECT_FALSE(form.menuBar()->isNativeMenuBar());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(form.menuBar()->isVisible());
    EXPECT_GT(form.menuBar()->height(), 0);
    EXPECT_TRUE(form.rect().contains(form.menuBar()->geometry()));
}

TEST_F(PimbraWindow, MenuBarHasTwentyEntriesWithSpacersBetweenTheTitledMenus) {
    pinyin::Form1& form = start();
    const QList<QAction*> entries = form.menuBar()->actions();
    const QStringList controls{"kong",   "kong5",  "dym",  "kong22", "shengmu", "kong33", "fuyunmu",
                               "kong44", "zhenti", "kong010", "kong009", "qsyx", "kong2", "kong66",
                               "kong55", "voice",  "kong99", "k999",   "kong4",   "help"};
    const QStringList captions{"", "", "【单韵母", "", "声  母", "", "复韵母", "", "整体音节】", "", "", "【轻松一下】",
                               "", "", "", "【音   量】", "", "", "", "【帮   助】"};
    // The thirteen spacers (kong… and k999) have no caption and no menu; the seven titled menus
    // hold 6, 23, 16, 15, 17, 12 and 1 items, 90 in all, none with a keyboard shortcut.
    const QList<int> itemCounts{0, 0, 6, 0, 23, 0, 16, 0, 15, 0, 0, 17, 0, 0, 0, 12, 0, 0, 0, 1};
    ASSERT_EQ(entries.size(), 20);
    for (int i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i]->objectName(), controls[i]) << i;
        EXPECT_EQ(entries[i]->text(), captions[i]) << i;
        QMenu* menu = entries[i]->menu();
        EXPECT_EQ(menu ? menu->actions().size() : 0, itemCounts[i]) << i;
    }
    // Entry 15 is the volume menu: mute first, then 0% up to 100%.
    const QList<QAction*> volume = entries[15]->menu()->actions();
    EXPECT_EQ(volume.front()->text(), QStringLiteral("静   音"));
    EXPECT_EQ(volume[1]->text(), QStringLiteral("0% 大小"));
    EXPECT_EQ(volume.back()->text(), QStringLiteral("100%大小"));
    EXPECT_EQ(entries[19]->menu()->actions().front()->text(), QStringLiteral("关于..."));
    for (QAction* entry : entries) {
        if (!entry->menu()) continue;
        for (QAction* action : entry->menu()->actions())
            EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
    }
}

TEST_F(PimbraWindow, EveryItemPlaysItsOwnFileAndNamesItInTheTitle) {
    struct Case {
        const char* control;
        const char* file;
        const char* title;
    };
    const Case cases[] = {
        {"a", "/mv/a.mv", "Pimbra2.0版      您正在学习的是： a"},
        {"ü", "/mv/ü.mv", "Pimbra2.0版      您正在学习的是： ü"},
        {"üe", "/mv/üe.mv", "Pimbra2.0版      您正在学习的是： üe"},
        {"zh", "/mv/zh.mv", "Pimbra2.0版      您正在学习的是： zh"},
        {"yuan", "/mv/yuan.mv", "Pimbra2.0版      您正在学习的是： yuan"},
        {"getup", "/song/getup.mv", "Pimbra2.0      您正在欣赏的歌曲是： getup"},
        {"小星星", "/song/小星星.mv", "Pimbra2.0      您正在欣赏的歌曲是： 小星星"},
        {"中国地图拼图", "/song/中国地图拼图.mv", "Pimbra2.0     您正在玩的游戏是： 中国地图拼图"},
    };
    // Paths are written with '/' but addMovie takes the backslash form, while the movie asked for
    // is the program folder with '/'. The last case lives in song yet is titled as a game, and the
    // getup item is captioned get up.
    for (const Case& c : cases) addMovie(QString::fromUtf8(c.file).replace(QLatin1Char('/'), QLatin1Char('\\')));
    pinyin::Form1& form = start();
    EXPECT_EQ(item(QStringLiteral("getup"))->text(), QStringLiteral("get up"));
    for (const Case& c : cases) {
        item(QString::fromUtf8(c.control))->trigger();
        EXPECT_EQ(movie->currentMovie(), folder.path() + QString::fromUtf8(c.file)) << c.control;
        EXPECT_EQ(form.windowTitle(), QString::fromUtf8(c.title)) << c.control;
        EXPECT_TRUE(form.dcButton1->isEnabled());
    }
    EXPECT_TRUE(shell.messages().empty());
}

TEST_F(PimbraWindow, StopTwiceShowsTheStoppedTextOnce) {
    addMovie(QStringLiteral("\\mv\\b.mv"));
    pinyin::Form1& form = start();
    item(QStringLiteral("b"))->trigger();
    const QString idle = folder.path() + QStringLiteral("/mv/1.mv");
    // Stop loads mv/1.mv though no such file was made, keeps the stop button enabled and shows the
    // stopped title on each press.
    for (int press = 0; press < 2; ++press) {
        form.dcButton1->click();
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Pimbra2.0版           已停止"));
        EXPECT_EQ(movie->currentMovie(), idle);
        EXPECT_TRUE(form.dcButton1->isEnabled());
    }
    EXPECT_TRUE(shell.messages().empty()) << "stop loads the idle movie without testing for it";
}

TEST_F(PimbraWindow, StopButtonStaysDisabledUntilAnItemFileIsFound) {
    addMovie(QStringLiteral("\\mv\\1.mv"));
    addMovie(QStringLiteral("\\song\\小燕子.mv"));
    pinyin::Form1& form = start();
    // mv/o.mv and song/捉泥鳅.mv are missing, so each choice brings one message and the button stays
    // disabled; the found song enables it.
    item(QStringLiteral("o"))->trigger();
    item(QStringLiteral("捉泥鳅"))->trigger();
    EXPECT_FALSE(form.dcButton1->isEnabled());
    EXPECT_EQ(shell.messages().size(), 2u);
    item(QStringLiteral("小燕子"))->trigger();
    EXPECT_TRUE(form.dcButton1->isEnabled());
}

TEST_F(PimbraWindow, MissingItemLoadsTheIdleMovieThenTellsTheChild) {
    const QString idle = addMovie(QStringLiteral("\\mv\\1.mv"));
    addMovie(QStringLiteral("\\song\\西游记.mv"));
    const QString ang = addMovie(QStringLiteral("\\mv\\ang.mv"));
    pinyin::Form1& form = start();

    item(QStringLiteral("西游记"))->trigger();
    QString movieWhenAsked;
    // The hook records the movie at the moment the message appears, showing the idle movie is
    // loaded before the child is told.
    shell.onMessage([&] { movieWhenAsked = movie->currentMovie(); });
    item(QStringLiteral("葫芦娃"))->trigger();
    ASSERT_EQ(shell.messages().size(), 1u);
    EXPECT_EQ(shell.messages()[0].text, kSongMissing);
    EXPECT_EQ(shell.messages()[0].title, kMissingTitle);
    EXPECT_EQ(movieWhenAsked, idle);
    // A missing song keeps the previous song's title, whereas the missing pinyin item below resets
    // the title to the bare program name.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Pimbra2.0      您正在欣赏的歌曲是： 西游记"));

    item(QStringLiteral("ang"))->trigger();
    item(QStringLiteral("ong"))->trigger();
    ASSERT_EQ(shell.messages().size(), 2u);
    EXPECT_EQ(shell.messages()[1].text, kPinyinMissing);
    EXPECT_EQ(shell.messages()[1].title, kMissingTitle);
    EXPECT_EQ(movie->currentMovie(), idle);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Pimbra2.0版"));
    // ang existed and was loaded before ong failed.
    EXPECT_TRUE(movie->movies().contains(ang));
}

// The movie area meets these on its own, while a movie is chosen or plays; the window tells the person kindly.
TEST_F(PimbraWindow, TroublesOfTheMovieAreaAreToldInAMessage) {
    start();
    struct Case {
        pinyin::MovieTrouble trouble;
        QString text;
    };
    const Case cases[] = {
        {pinyin::MovieTrouble::TooLarge, QStringLiteral("这个动画文件太大了，不能播放。请换一个文件，或重新安装。")},
        {pinyin::MovieTrouble::SoundLost,
         QStringLiteral("现在放不出声音了，动画会继续放。请爸爸妈妈检查一下声音，再重新打开拼音练习。")},
    };
    for (const Case& c : cases) {
        shell.clearLog();
        // Each trouble must give exactly one message with its own text, titled 提示.
        movie->meetTrouble(c.trouble);
        ASSERT_EQ(shell.messages().size(), 1u);
        EXPECT_EQ(shell.messages()[0].text, c.text);
        EXPECT_EQ(shell.messages()[0].title, QStringLiteral("提示"));
    }
}

TEST_F(PimbraWindow, MissingItemWithoutTheIdleMovieKeepsThePlayingMovie) {
    const QString song = addMovie(QStringLiteral("\\song\\上学歌.mv"));
    pinyin::Form1& form = start();
    item(QStringLiteral("上学歌"))->trigger();
    // Without mv/1.mv nothing is loaded for the missing items: the number of loads stays, the song
    // goes on and only the title is reset.
    const int loads = movie->movies().size();
    item(QStringLiteral("yun"))->trigger();
    item(QStringLiteral("卖花姑娘"))->trigger();
    EXPECT_EQ(movie->movies().size(), loads);
    EXPECT_EQ(movie->currentMovie(), song);
    ASSERT_EQ(shell.messages().size(), 2u);
    EXPECT_EQ(shell.messages()[0].text, kPinyinMissing);
    EXPECT_EQ(shell.messages()[1].text, kSongMissing);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Pimbra2.0版"));
}

TEST_F(PimbraWindow, AboutResetsTheTitleAndOkHidesTheWindow) {
    addMovie(QStringLiteral("\\mv\\yue.mv"));
    pinyin::Form1& form = start();
    item(QStringLiteral("yue"))->trigger();
    const int loads = movie->movies().size();
    // The about window opens modally and resets the title; its OK button hides it without loading
    // another movie, and the next 关于... shows it again.
    item(QStringLiteral("about"))->trigger();
    EXPECT_TRUE(form.aboutWindow->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), form.aboutWindow) << "shown modally";
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Pimbra2.0版"));
    EXPECT_EQ(form.aboutWindow->Label2->text(), QStringLiteral("Pimbra 2.0版"));
    EXPECT_EQ(form.aboutWindow->Command1->text(), QStringLiteral("确  定"));
    form.aboutWindow->Command1->click();
    EXPECT_FALSE(form.aboutWindow->isVisible());
    EXPECT_EQ(movie->movies().size(), loads) << "the movie goes on playing";
    item(QStringLiteral("about"))->trigger();
    EXPECT_TRUE(form.aboutWindow->isVisible()) << "shown again by the next 关于...";
    form.aboutWindow->Command1->click();
}

// An action that reaches the main window's controls past the modal about window (as through the accessibility bus)
// does what a click does then: nothing.
TEST_F(PimbraWindow, ControlsTakeNoActionWhileTheAboutWindowIsOpen) {
    addMovie(QStringLiteral("\\mv\\yue.mv"));
    addMovie(QStringLiteral("\\mv\\o.mv"));
    addMovie(QStringLiteral("\\song\\小星星.mv"));
    pinyin::Form1& form = start();
    item(QStringLiteral("yue"))->trigger();
    item(QStringLiteral("about"))->trigger();
    ASSERT_TRUE(form.aboutWindow->isVisible());
    const QString playing = movie->currentMovie();
    const int speaker = speakerValue();
    // Items of both menus, the volume items and about itself are triggered past the modal window,
    // then stop is clicked; none may change title, movie, speaker level, mute or marks.
    for (const char* control : {"o", "小星星", "n50", "nmute", "n100", "about"})
        item(QString::fromUtf8(control))->trigger();
    form.dcButton1->click();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Pimbra2.0版"));
    EXPECT_EQ(movie->currentMovie(), playing);
    EXPECT_EQ(speakerValue(), speaker);
    EXPECT_FALSE(muteSwitch());
    QStringList checked;
    for (const char* control : {"nmute", "n0", "n50", "n90", "n100"})
        if (item(QString::fromLatin1(control))->isChecked()) checked << QString::fromLatin1(control);
    // At start the full 65535 from SetUp marks n100, and that mark survives.
    EXPECT_EQ(checked, QStringList{QStringLiteral("n100")}) << "the check marks stay as they were";

    // Once OK closes the about window the same item acts again.
    form.aboutWindow->Command1->click();
    item(QStringLiteral("o"))->trigger();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Pimbra2.0版      您正在学习的是： o"));
}

TEST_F(PimbraWindow, ClosingTheWindowUnloadsTheAboutWindowAndTheMovie) {
    // Closing hides the about window and leaves Unload as the last movie call.
    pinyin::Form1& form = start();
    form.show();
    form.close();
    EXPECT_FALSE(form.aboutWindow->isVisible());
    EXPECT_EQ(movie->calls().back(), QStringLiteral("Unload"));
}

}  // namespace

TEST_F(PimbraWindow, AParentsOwnMoviesComeFirstFileByFileAndTheAboutWindowSaysWhere) {
    QTemporaryDir home;
    const QString own = home.filePath(QStringLiteral(".local/share/quenby-suite/pimbra"));
    for (const char16_t* relative : {u"\\mv\\1.mv", u"\\mv\\b.mv", u"\\mv\\o.mv", u"\\song\\小燕子.mv"})
        addMovie(QString::fromUtf16(relative));
    // The per-user folder sits in a temporary home; its files are created empty, and existing is
    // enough for them to be chosen.
    shell.setUserDataFolder(own);
    for (const char16_t* relative : {u"/mv/1.mv", u"/mv/b.mv", u"/song/小燕子.mv"}) {
        const QString path = own + QString::fromUtf16(relative);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    pinyin::Form1& form = start();
    // Each file is looked up on its own: 1, b and 小燕子 come from the per-user folder, o, present
    // only in the program folder, from there, and no message is shown.
    EXPECT_EQ(movie->currentMovie(), own + QStringLiteral("/mv/1.mv"));
    item(QStringLiteral("b"))->trigger();
    EXPECT_EQ(movie->currentMovie(), own + QStringLiteral("/mv/b.mv"));
    item(QStringLiteral("o"))->trigger();
    EXPECT_EQ(movie->currentMovie(), folder.path() + QStringLiteral("/mv/o.mv"));
    item(QStringLiteral("小燕子"))->trigger();
    EXPECT_EQ(movie->currentMovie(), own + QStringLiteral("/song/小燕子.mv"));
    EXPECT_TRUE(shell.messages().empty());

    ASSERT_NE(form.aboutWindow->labdatafolder, nullptr);
    // The about window names the per-user folder on an indented line of its own and, in a second
    // label, shows the path pattern own/song/歌名.mv for a parent's own songs.
    EXPECT_TRUE(form.aboutWindow->labdatafolder->text().endsWith(QStringLiteral("\n    ") + own));
    EXPECT_EQ(form.aboutWindow->labdatafolder->parentWidget(), form.aboutWindow);
    // The folder of a parent's own songs, for the songs that do not come with Pimbra.
    ASSERT_NE(form.aboutWindow->labsongfolder, nullptr);
    EXPECT_TRUE(form.aboutWindow->labsongfolder->text().contains(own + QStringLiteral("/song/歌名.mv")));
    EXPECT_EQ(form.aboutWindow->labsongfolder->parentWidget(), form.aboutWindow);
}

/*
 * Checks the program's fixed rules without a window: the four pinyin menus and the songs menu, how
 * movie paths and window titles are put together, how a mixer level becomes a volume step, how a
 * movie's first bytes tell its kind, and where the window, movie area and stop button lie for a
 * given screen and window frame. Each test calls a free function of the pinyin namespace and
 * compares its result with literal values, so a change to any of these rules shows up here as a
 * changed number or string.
 */
#include "MovieAreaLayout.h"
#include "MovieFiles.h"
#include "MovieKind.h"
#include "MovieTitles.h"
#include "PinyinItems.h"
#include "VolumeSteps.h"

#include <gtest/gtest.h>
#include <set>

using namespace pinyin;

// The four menu sizes add up to 60 (6 + 23 + 16 + 15), so a set of 60 names proves that no item
// appears twice across the menus.
TEST(PinyinItems, FourMenusHoldSixtyItemsInMenuOrder) {
    const auto& menus = pinyinMenus();
    ASSERT_EQ(menus.size(), 4u);
    const std::vector<std::pair<QString, std::size_t>> expected{
        {QStringLiteral("dym"), 6}, {QStringLiteral("shengmu"), 23}, {QStringLiteral("fuyunmu"), 16},
        {QStringLiteral("zhenti"), 15}};
    std::set<QString> all;
    for (std::size_t m = 0; m < menus.size(); ++m) {
        EXPECT_EQ(menus[m].control, expected[m].first);
        EXPECT_EQ(menus[m].items.size(), expected[m].second) << menus[m].control.toStdString();
        all.insert(menus[m].items.begin(), menus[m].items.end());
    }
    EXPECT_EQ(all.size(), 60u) << "item names are unique";
    // These spot checks pin the order inside each menu, including the non-ASCII ü items.
    EXPECT_EQ(menus[0].items.back(), QStringLiteral("ü"));
    EXPECT_EQ(menus[2].items[10], QStringLiteral("üe"));
    EXPECT_EQ(menus[1].items[14], QStringLiteral("zh"));
    EXPECT_EQ(menus[3].items.back(), QStringLiteral("ying"));
}

// Of the 17 entries exactly one is a game, and each entry's name doubles as its control name.
TEST(PinyinItems, SongsMenuHasSixteenSongsAndOneGame) {
    const auto& songs = songItems();
    ASSERT_EQ(songs.size(), 17u);
    int games = 0;
    for (const SongItem& song : songs) {
        if (song.kind == SongKind::Game) {
            ++games;
            EXPECT_EQ(song.name, QStringLiteral("中国地图拼图"));
        }
        EXPECT_EQ(song.name, song.control);
    }
    EXPECT_EQ(games, 1);
    // The caption may differ from the name, as with "get up" shown for the file name "getup".
    EXPECT_EQ(songs[3].caption, QStringLiteral("get up"));
    EXPECT_EQ(songs[3].name, QStringLiteral("getup"));
    EXPECT_EQ(songs.front().name, QStringLiteral("哆啦A梦"));
    EXPECT_EQ(songs.back().name, QStringLiteral("捉泥鳅"));
}

// The item name goes into the path unchanged, non-ASCII letters included, between a fixed folder
// and the ".mv" ending.
TEST(MovieFiles, NamesAreJoinedAsTheyAre) {
    EXPECT_EQ(kIdleMovie, QStringLiteral("\\mv\\1.mv"));
    EXPECT_EQ(pinyinMovie(QStringLiteral("ü")), QStringLiteral("\\mv\\ü.mv"));
    EXPECT_EQ(pinyinMovie(QStringLiteral("üe")), QStringLiteral("\\mv\\üe.mv"));
    EXPECT_EQ(songMovie(QStringLiteral("getup")), QStringLiteral("\\song\\getup.mv"));
}

// The runs of spaces differ from form to form, and the song title switches to the game wording for
// the one game entry, so each form is compared whole.
TEST(MovieTitles, ThreeFormsWithTheirExactSpaces) {
    EXPECT_EQ(pinyinTitle(QStringLiteral("zh")), QStringLiteral("Pimbra2.0版      您正在学习的是： zh"));
    EXPECT_EQ(songTitle(QStringLiteral("小星星")), QStringLiteral("Pimbra2.0      您正在欣赏的歌曲是： 小星星"));
    EXPECT_EQ(songTitle(QStringLiteral("中国地图拼图")),
              QStringLiteral("Pimbra2.0     您正在玩的游戏是： 中国地图拼图"));
    EXPECT_EQ(stoppedTitle(), QStringLiteral("Pimbra2.0版           已停止"));
}

// The step is the level times ten over the range, floored: 32767 × 10 / 65535 is just under 5 and
// gives 4, while 13107 gives exactly 2. A level above the range still counts while its floored
// step stays at 10 (70000 gives 10.68, so 10), but 72100 gives 11 and therefore no step. A
// negative level, or a range of 0, also gives no step.
TEST(VolumeSteps, StepIsTheFlooredTenthOfTheRange) {
    struct Case {
        std::int32_t level, max;
        std::optional<int> step;
    };
    const Case cases[] = {
        {32767, 65535, 4}, {64879, 65535, 9}, {13107, 65535, 2}, {0, 65535, 0},
        {65535, 65535, 10}, {100, 0, std::nullopt}, {0, 0, std::nullopt}, {70000, 65535, 10}, {72100, 65535, std::nullopt},
        {-1, 65535, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(volumeStep(c.level, c.max), c.step) << c.level << " / " << c.max;
}

// A Flash movie needs its whole three-byte signature, an F, C or Z followed by "WS". Two bytes or
// none count as video, and so does a game marker cut short. A file that cannot be opened is
// reported as missing instead of being guessed.
TEST(MovieKind, FirstBytesTellFlashAndGamesFromVideo) {
    EXPECT_EQ(movieKindOf("FWS\x0a"), MovieKind::Flash);
    EXPECT_EQ(movieKindOf("CWS\x0a"), MovieKind::Flash);
    EXPECT_EQ(movieKindOf("ZWS\x0d"), MovieKind::Flash);
    EXPECT_EQ(movieKindOf("\x1a\x45\xdf\xa3"), MovieKind::Video);
    EXPECT_EQ(movieKindOf("FW"), MovieKind::Video);
    EXPECT_EQ(movieKindOf(""), MovieKind::Video);
    EXPECT_EQ(movieKindOf("PIMBRA-JIGSAW 1\n"), MovieKind::Game);
    EXPECT_EQ(movieKindOf("PIMBRA-JIGSA"), MovieKind::Video);
    EXPECT_EQ(movieKindOfFile(QStringLiteral("/nonexistent/pimbra/1.mv")), MovieKind::Missing);
}

// The size rule against the frame a window manager draws: whatever the frame, the window with its frame is the
// screen's width by the screen's height less 330 twips, and the movie area follows the client area below the menu.
TEST(MovieAreaLayout, WindowWithItsFrameKeepsTheOuterSizeWhateverTheFrame) {
    struct Case {
        const char* what;
        QMarginsF frame;
        double menuBar;
        QSizeF window;
        double pictureHeight;
    };
    // The screen is 19200 twips wide, so the window with its frame keeps that width, and its outer
    // height is 12000 − 330 = 11670.
    const QSizeF screen(19200, 12000);  // 1280 × 800 pixels at 15 twips a pixel
    const Case cases[] = {
        {"no window manager", {0, 0, 0, 0}, 450, {19200, 11670}, 11170},
        {"title bar only", {0, 450, 0, 0}, 450, {19200, 11220}, 10720},
        {"title bar and borders", {60, 450, 60, 60}, 450, {19080, 11160}, 10660},
        {"thick borders, taller menu", {150, 600, 150, 150}, 600, {18900, 10920}, 10270},
    };
    // The picture is the client height less the menu bar less 50 twips more: with no frame that is
    // 11670 − 450 − 50 = 11170, and with the thick frame 10920 − 600 − 50 = 10270.
    for (const Case& c : cases) {
        const MovieAreaLayout layout = movieAreaLayout(screen, c.frame, c.menuBar);
        EXPECT_EQ(layout.window, c.window) << c.what;
        EXPECT_DOUBLE_EQ(layout.window.width() + c.frame.left() + c.frame.right(), 19200) << c.what;
        EXPECT_DOUBLE_EQ(layout.window.height() + c.frame.top() + c.frame.bottom(), 11670) << c.what;
        EXPECT_DOUBLE_EQ(layout.picture.height(), c.pictureHeight) << c.what;
        // The width follows the outer height, so the frame does not change it.
        EXPECT_DOUBLE_EQ(layout.picture.width(), 11670 * 1.313) << c.what;
        // With an outer height of 11670 the picture is 15322.71 twips wide and is centred, so its
        // left edge is (19200 − 15322.71) / 2 = 1938.645.
        EXPECT_DOUBLE_EQ(layout.picture.left(), (19200 - 11670 * 1.313) / 2) << c.what;
        EXPECT_DOUBLE_EQ(layout.picture.top(), 0) << c.what;
        // The 1215 × 495 stop button sits 40 twips in from the picture's bottom-right corner.
        EXPECT_DOUBLE_EQ(layout.stop.right(), layout.picture.right() - 40) << c.what;
        EXPECT_DOUBLE_EQ(layout.stop.bottom(), layout.picture.bottom() - 40) << c.what;
        EXPECT_EQ(layout.stop.size(), QSizeF(1215, 495)) << c.what;
    }
}

// On a screen narrower than the movie area the size rule would give (a portrait screen), the movie area is as wide
// as the window and starts at its left edge; the movie keeps its aspect inside it. Where the rule's area fits, the
// rule stands.
TEST(MovieAreaLayout, MovieAreaStaysInsideANarrowWindow) {
    struct Case {
        QSizeF screen;
        double width;
        double left;
    };
    // On a 9000-twip-wide screen the rule would give 15322.71, so the picture takes the full 9000
    // from x = 0. On the 800 × 600 screen the outer height is 8670, giving 11383.71, which fits
    // the 12000-twip width and stays centred.
    const Case cases[] = {
        {{9000, 12000}, 9000, 0},                                   // 600 × 800
        {{11520, 15360}, 11520, 0},                                 // 768 × 1024
        {{12000, 9000}, 8670 * 1.313, (12000 - 8670 * 1.313) / 2},  // 800 × 600
    };
    for (const Case& c : cases) {
        const MovieAreaLayout layout = movieAreaLayout(c.screen, {0, 0, 0, 0}, 450);
        EXPECT_DOUBLE_EQ(layout.picture.width(), c.width) << c.screen.width();
        EXPECT_DOUBLE_EQ(layout.picture.left(), c.left) << c.screen.width();
        // Both bounds keep the stop button inside the window, even when the picture has been
        // narrowed to the window's width.
        EXPECT_GE(layout.stop.left(), 0) << c.screen.width();
        EXPECT_LE(layout.stop.right(), layout.window.width()) << c.screen.width();
    }
}

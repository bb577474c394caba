#include "MovieFiles.h"
#include "MovieKind.h"
#include "MovieTitles.h"
#include "PinyinItems.h"
#include "VolumeSteps.h"

#include <gtest/gtest.h>
#include <set>

using namespace pinyin;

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
    EXPECT_EQ(menus[0].items.back(), QStringLiteral("ü"));
    EXPECT_EQ(menus[2].items[10], QStringLiteral("üe"));
    EXPECT_EQ(menus[1].items[14], QStringLiteral("zh"));
    EXPECT_EQ(menus[3].items.back(), QStringLiteral("ying"));
}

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
    EXPECT_EQ(songs[3].caption, QStringLiteral("get up"));
    EXPECT_EQ(songs[3].name, QStringLiteral("getup"));
    EXPECT_EQ(songs.front().name, QStringLiteral("哆啦A梦"));
    EXPECT_EQ(songs.back().name, QStringLiteral("捉泥鳅"));
}

TEST(MovieFiles, NamesAreJoinedAsTheyAre) {
    EXPECT_EQ(kIdleMovie, QStringLiteral("\\mv\\1.mv"));
    EXPECT_EQ(pinyinMovie(QStringLiteral("ü")), QStringLiteral("\\mv\\ü.mv"));
    EXPECT_EQ(pinyinMovie(QStringLiteral("üe")), QStringLiteral("\\mv\\üe.mv"));
    EXPECT_EQ(songMovie(QStringLiteral("getup")), QStringLiteral("\\song\\getup.mv"));
}

TEST(MovieTitles, ThreeFormsWithTheirExactSpaces) {
    EXPECT_EQ(pinyinTitle(QStringLiteral("zh")), QStringLiteral("Pimbra2.0版      您正在学习的是： zh"));
    EXPECT_EQ(songTitle(QStringLiteral("小星星")), QStringLiteral("Pimbra2.0      您正在欣赏的歌曲是： 小星星"));
    EXPECT_EQ(songTitle(QStringLiteral("中国地图拼图")),
              QStringLiteral("Pimbra2.0     您正在玩的游戏是： 中国地图拼图"));
    EXPECT_EQ(stoppedTitle(), QStringLiteral("Pimbra2.0版           已停止"));
}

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

TEST(MovieKind, FirstBytesTellFlashFromVideo) {
    EXPECT_EQ(movieKindOf("FWS\x0a"), MovieKind::Flash);
    EXPECT_EQ(movieKindOf("CWS\x0a"), MovieKind::Flash);
    EXPECT_EQ(movieKindOf("ZWS\x0d"), MovieKind::Flash);
    EXPECT_EQ(movieKindOf("\x1a\x45\xdf\xa3"), MovieKind::Video);
    EXPECT_EQ(movieKindOf("FW"), MovieKind::Video);
    EXPECT_EQ(movieKindOf(""), MovieKind::Video);
    EXPECT_EQ(movieKindOfFile(QStringLiteral("/nonexistent/pimbra/1.mv")), MovieKind::Missing);
}

#pragma once

#include <QString>
#include <vector>

namespace pinyin {

// One pinyin menu: its control name, its caption and its items in menu order. Every pinyin item's caption,
// control name and movie name are the same string.
struct PinyinMenu {
    QString control;
    QString caption;
    std::vector<QString> items;
};

enum class SongKind { Song, Game };

// One item of the 【轻松一下】 menu.
struct SongItem {
    QString caption;
    QString control;
    QString name;  // the name handed to playsong, which names the movie file
    SongKind kind;
};

// The four pinyin menus in menu-bar order: 60 items in all.
const std::vector<PinyinMenu>& pinyinMenus();
// The 16 songs and the one game, in menu order.
const std::vector<SongItem>& songItems();

}  // namespace pinyin
